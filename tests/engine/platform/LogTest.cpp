/*
 * Checks the minimum level and the default output of the log. Both tests swap the process-wide
 * sink and put the previous one back before checking, so a failed check cannot leave it changed
 * for later tests.
 */
#include "engine/platform/Log.h"

#include "engine/platform/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using Line = LogCapture::Line;

TEST(Log, MinimumLevelDropsLowerLinesBeforeTheSink) {
    std::vector<Line> seen;
    // The sink refers to the local list, so it must be replaced before the list goes. The message
    // is only a view and is copied to be kept.
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view message) {
        seen.push_back({level, std::string(message)});
    });
    LogLevel before = Log::MinimumLevel();
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    Log::SetMinimumLevel(before);
    Log::SetSink(std::move(previous));
    EXPECT_EQ(seen, (std::vector<Line>{{LogLevel::Warning, "w"}, {LogLevel::Error, "e"}}));
}

TEST(Log, DefaultSinkWritesOneLinePerMessageToStderrAndNothingToStdout) {
    // An empty sink selects the default one, which writes to stderr.
    Log::Sink previous = Log::SetSink({});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Warning("first\nsecond");
    Log::Error("third");
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    Log::SetSink(std::move(previous));
    // The newline inside the first message comes out as a backslash and an n, so two messages give
    // exactly two lines.
    EXPECT_EQ(err, "[Warning] first\\nsecond\n[Error] third\n");
    EXPECT_EQ(out, "");
}

} // namespace
} // namespace engine

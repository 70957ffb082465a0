/*
 * Checks that a LogCapture sees each message with its level, even those below the minimum level,
 * and that it puts back what it replaced when it goes. The captures live in inner blocks so that
 * the state after their end can be checked.
 */
#include "engine/platform/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using Line = LogCapture::Line;

TEST(LogCapture, CollectsEveryLevelInOrderWhateverTheMinimum) {
    LogLevel before = Log::MinimumLevel();
    // The strictest level used here, so the lines below it arrive only because the capture
    // overrides the minimum.
    Log::SetMinimumLevel(LogLevel::Error);
    {
        LogCapture capture;
        Log::Debug("State is Saving,...");
        Log::Info("two");
        Log::Warning("three");
        Log::Write(LogLevel::Error, "four");
        EXPECT_EQ(capture.Lines(), (std::vector<Line>{{LogLevel::Debug, "State is Saving,..."},
                                                      {LogLevel::Info, "two"},
                                                      {LogLevel::Warning, "three"},
                                                      {LogLevel::Error, "four"}}));
        EXPECT_TRUE(capture.Contains("State is Saving,..."));
        // Contains compares whole messages, while ContainsFragment takes a part but wants the
        // level to match too.
        EXPECT_FALSE(capture.Contains("State is Saving"));
        EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "hre"));
        EXPECT_FALSE(capture.ContainsFragment(LogLevel::Info, "hre"));
    }
    // The capture is gone here, and the minimum it found must be back.
    EXPECT_EQ(Log::MinimumLevel(), LogLevel::Error);
    Log::SetMinimumLevel(before);
}

TEST(LogCapture, NestedCapturesRestoreTheOuterOne) {
    LogCapture outer;
    Log::Info("before");
    {
        // While it lives the inner capture takes the lines alone, so the outer one never gets
        // "inside".
        LogCapture inner;
        Log::Info("inside");
        EXPECT_EQ(inner.Messages(), std::vector<std::string>{"inside"});
    }
    Log::Info("after");
    EXPECT_EQ(outer.Messages(), (std::vector<std::string>{"before", "after"}));
}

} // namespace
} // namespace engine

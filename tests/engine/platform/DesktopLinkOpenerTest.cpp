#include "engine/platform/DesktopLinkOpener.h"

#include "engine/platform/DeviceServices.h"
#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Puts a folder first on PATH for the life of the object.
class PathOverride {
public:
    // Replaces PATH as a whole, so a caller that still needs the system folders has to list them
    // itself. The old value is kept as a copy because setenv may invalidate the pointer getenv
    // gave.
    explicit PathOverride(const std::filesystem::path& folder) {
        if (const char* path = std::getenv("PATH")) {
            saved_ = path;
        }
        ::setenv("PATH", folder.c_str(), 1);
    }
    ~PathOverride() {
        // An unset PATH is put back as unset, which is not the same as an empty one.
        if (saved_) {
            ::setenv("PATH", saved_->c_str(), 1);
        } else {
            ::unsetenv("PATH");
        }
    }
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

private:
    std::optional<std::string> saved_;
};

TEST(DesktopLinkOpener, StartsTheOpenerWithTheLinkAsItsOnlyArgument) {
    test::TempFolder temp;
    const std::filesystem::path record = temp / "arguments";
    // A stand-in for the desktop's opener that writes down its arguments (one a line) and says
    // something on stdout, which must not reach ours.
    test::WriteFile(temp / DesktopLinkOpener::kProgram,
                    "#!/bin/sh\necho opener-says-hello\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.string() +
                        ".tmp'\nmv '" + record.string() + ".tmp' '" + record.string() + "'\n");
    std::filesystem::permissions(temp / DesktopLinkOpener::kProgram, std::filesystem::perms::owner_all);
    // A shell would act on the semicolon, the substitutions, the pipe and the redirection, so the
    // link arrives whole only if no shell parses it.
    const std::string link = "https://example.com/?a=1;b=$(id)&c=`id`|x>y";

    PathOverride path(temp.Path().string() + ":/usr/bin:/bin");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    DeviceServices device;
    bool opened = device.OpenLink(link);
    // Waits at most 500 times 10 ms, about 5 seconds. The script writes under a .tmp name and
    // renames it, so once the record exists it is complete.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(opened);
    EXPECT_EQ(test::ReadFile(record), "1\n" + link + "\n");
    EXPECT_EQ(out.find("opener-says-hello"), std::string::npos);
    EXPECT_NE(err.find("opener-says-hello"), std::string::npos);
    EXPECT_EQ(temp.Names(), (std::vector<std::string>{"arguments", DesktopLinkOpener::kProgram}));
}

TEST(DesktopLinkOpener, MissingOpenerIsAWarningNotACrash) {
    test::TempFolder temp;
    // PATH holds just the empty folder, so the lookup finds no opener even on a machine that has
    // one.
    PathOverride path(temp.Path());
    LogCapture log;
    EXPECT_FALSE(DesktopLinkOpener()("https://example.com/"));
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Warning, "cannot start xdg-open"));
}

} // namespace
} // namespace engine

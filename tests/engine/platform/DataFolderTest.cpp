/*
 * Checks how the data folder is chosen and created: from an override path, or from XDG_DATA_HOME
 * when there is none. Resolve() returns the folder after creating it, or an empty optional with an
 * error in the log. Two tests change state that belongs to the whole process, and put it back
 * before any assertion can leave the test early.
 */
#include "engine/platform/DataFolder.h"

#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

TEST(DataFolder, OverrideIsCreatedWithItsParents) {
    test::TempFolder temp;
    std::optional<std::filesystem::path> folder = DataFolder::Resolve(temp / "a" / "b");
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, temp / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

TEST(DataFolder, RelativeOverrideBecomesAbsolute) {
    test::TempFolder temp;
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(temp.Path());
    std::optional<std::filesystem::path> folder = DataFolder::Resolve("data");
    // The path is relative to the working directory only during the call. The result must stay
    // valid after this change back, hence the absolute path.
    std::filesystem::current_path(before);
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, temp / "data");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "data"));
}

TEST(DataFolder, FileInTheWayIsAClearError) {
    test::TempFolder temp;
    test::WriteFile(temp / "taken", "not a folder");
    // The second path has a plain file where a parent folder is needed.
    for (const std::filesystem::path& wanted : {temp / "taken", temp / "taken" / "below"}) {
        // A new capture for each path, so the first error cannot satisfy the second check.
        LogCapture log;
        EXPECT_FALSE(DataFolder::Resolve(wanted)) << wanted;
        EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "DataFolder::Resolve(): cannot create data folder"))
            << wanted;
    }
    EXPECT_EQ(test::ReadFile(temp / "taken"), "not a folder");
}

TEST(DataFolder, WithoutOverrideUsesThePerUserFolderUnderXdgDataHome) {
    test::TempFolder temp;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied into a string, because the setenv() call below can invalidate the pointer from
    // getenv().
    std::optional<std::string> saved = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_DATA_HOME", temp.Path().c_str(), 1);
    std::optional<std::filesystem::path> folder = DataFolder::Resolve();
    // A variable that was not set before is removed again rather than left empty.
    if (saved) {
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, temp / "Playtown" / "playtown");
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

} // namespace
} // namespace engine

/*
 * Checks how a file is set aside under the first free name of the form file.bad-N, together with
 * companion files that share its name. Each test works in its own temporary folder and compares
 * the returned path, the names left and their contents, so an overwritten copy would show.
 * Failures have to come with a reason in the error text.
 */
#include "engine/platform/MoveFileAside.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(MoveFileAside, EachCopyTakesTheNextFreeNumberAndNoneIsOverwritten) {
    test::TempFolder temp;
    const std::filesystem::path file = temp / "Test Room.dat";
    std::string error;
    // Each move takes the file away, so it is written anew every time; the three contents show
    // later which copy got which number.
    for (const char* content : {"first", "second", "third"}) {
        test::WriteFile(file, content);
        EXPECT_TRUE(MoveFileAside(file, {}, error)) << error;
    }
    // A gap is filled first: the numbers only say which copies exist.
    std::filesystem::remove(temp / "Test Room.dat.bad-2");
    test::WriteFile(file, "fourth");
    // Numbers 1 and 3 are taken and 2 was just removed, so the fourth file becomes bad-2 and not
    // bad-4.
    EXPECT_EQ(MoveFileAside(file, {}, error), temp / "Test Room.dat.bad-2");

    EXPECT_EQ(temp.Names(), (std::vector<std::string>{"Test Room.dat.bad-1", "Test Room.dat.bad-2",
                                                      "Test Room.dat.bad-3"}));
    EXPECT_EQ(test::ReadFile(temp / "Test Room.dat.bad-1"), "first");
    EXPECT_EQ(test::ReadFile(temp / "Test Room.dat.bad-2"), "fourth");
    EXPECT_EQ(test::ReadFile(temp / "Test Room.dat.bad-3"), "third");
}

TEST(MoveFileAside, CompanionsGoAlongUnderTheSameNumber) {
    test::TempFolder temp;
    const std::filesystem::path file = temp / "prefs.sqlite3";
    // An old journal copy without its database still takes number 1.
    test::WriteFile(temp / "prefs.sqlite3.bad-1-wal", "old journal");
    test::WriteFile(file, "database");
    test::WriteFile(temp / "prefs.sqlite3-wal", "journal");
    std::string error;
    // A number counts as free only if no companion name uses it: bad-1-wal exists, so the whole
    // set takes 2 and the old journal is never paired with this database. The absent -shm file is
    // no error.
    EXPECT_EQ(MoveFileAside(file, {"-wal", "-shm"}, error), temp / "prefs.sqlite3.bad-2");
    EXPECT_EQ(test::ReadFile(temp / "prefs.sqlite3.bad-2"), "database");
    EXPECT_EQ(test::ReadFile(temp / "prefs.sqlite3.bad-2-wal"), "journal");
    EXPECT_EQ(test::ReadFile(temp / "prefs.sqlite3.bad-1-wal"), "old journal");
    EXPECT_FALSE(std::filesystem::exists(temp / "prefs.sqlite3.bad-2-shm"));
}

TEST(MoveFileAside, AnythingInTheFilesPlaceMovesToo) {
    test::TempFolder temp;
    const std::filesystem::path file = temp / "Test Room.dat";
    // A folder stands where the file should be; it is moved whole, with its contents.
    std::filesystem::create_directory(file);
    test::WriteFile(file / "inside", "kept");
    std::string error;
    EXPECT_EQ(MoveFileAside(file, {}, error), temp / "Test Room.dat.bad-1");
    EXPECT_EQ(test::ReadFile(temp / "Test Room.dat.bad-1" / "inside"), "kept");
}

TEST(MoveFileAside, FailsWithAReasonWhenNothingCanBeMoved) {
    test::TempFolder temp;
    std::string error;
    EXPECT_FALSE(MoveFileAside(temp / "missing.dat", {}, error));
    // The system's own text for a missing file, passed on as the reason.
    EXPECT_EQ(error, "No such file or directory");

    const std::filesystem::path file = temp / "full.dat";
    // Takes every number from 1 to the limit, 1000 by the message below, so no free one is left.
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        test::WriteFile(file.string() + ".bad-" + std::to_string(n), "");
    }
    test::WriteFile(file, "one too many");
    EXPECT_FALSE(MoveFileAside(file, {}, error));
    EXPECT_EQ(error, "there are 1000 copies set aside already");
    // When no number is free the file stays where it is, with its contents unchanged.
    EXPECT_EQ(test::ReadFile(file), "one too many");
}

} // namespace
} // namespace engine

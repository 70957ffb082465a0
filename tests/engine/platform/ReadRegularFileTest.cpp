/*
 * Tests ReadRegularFile(), which takes a path, a size limit and a string for the failure reason.
 * Success yields the file's bytes and failure yields a false result, so an empty file still counts
 * as read. The tests build real files, links, a pipe and a folder in a temporary folder and
 * compare the reasons word for word, so rewording a message breaks them.
 */
#include "engine/platform/ReadRegularFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(ReadRegularFile, ReadsAWholeFileUpToTheLimit) {
    test::TempFolder temp;
    // The length is explicit because the text holds a nul: 4 + 1 + 5 + 1 = 11 bytes.
    const std::string bytes("room\0state\xff", 11);
    test::WriteFile(temp / "room.dat", bytes);
    test::WriteFile(temp / "empty.dat", "");
    std::string error;
    // The limit is inclusive: 11 bytes pass with a limit of 11 and are refused with 10.
    EXPECT_EQ(ReadRegularFile(temp / "room.dat", 11, error), bytes);
    EXPECT_EQ(ReadRegularFile(temp / "empty.dat", 11, error), "");
    std::filesystem::create_symlink(temp / "room.dat", temp / "link.dat");
    EXPECT_EQ(ReadRegularFile(temp / "link.dat", 11, error), bytes);

    EXPECT_FALSE(ReadRegularFile(temp / "room.dat", 10, error));
    EXPECT_EQ(error, "is 11 bytes, more than the 10 a file of its kind may have");
}

// Each of these would block a plain read for ever, abort it with an exception, or read forever.
TEST(ReadRegularFile, RefusesWhatIsNoRegularFileWithoutBlocking) {
    test::TempFolder temp;
    std::filesystem::create_directory(temp / "folder.dat");
    // Nobody opens the writing end, so an ordinary blocking open for reading would wait here.
    ASSERT_EQ(::mkfifo((temp / "pipe.dat").c_str(), 0644), 0);
    struct Case {
        std::filesystem::path path;
        const char* reason;
    };
    const Case cases[] = {
        {temp / "folder.dat", "is a folder, not a file"},
        {temp / "pipe.dat", "is not a regular file but a named pipe"},
        {"/dev/zero", "is not a regular file but a device"},
        {temp / "missing.dat", "No such file or directory"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left from the previous one cannot match.
        std::string error;
        EXPECT_FALSE(ReadRegularFile(c.path, 1 << 20, error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }
}

TEST(ReadRegularFile, AFileNobodyMayReadGivesTheSystemsReason) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    test::TempFolder temp;
    test::WriteFile(temp / "room.dat", "saved");
    std::filesystem::permissions(temp / "room.dat", std::filesystem::perms::none);
    std::string error;
    EXPECT_FALSE(ReadRegularFile(temp / "room.dat", 100, error));
    EXPECT_EQ(error, "Permission denied");
}

} // namespace
} // namespace engine

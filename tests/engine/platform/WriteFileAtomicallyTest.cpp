/*
 * Tests WriteFileAtomically() from both sides: after success the target holds exactly the new
 * bytes, after failure the old contents are still there and an error is logged. Most tests also
 * list the folder, since a temporary file left behind would show up as an extra name. Failures are
 * provoked with real file system conditions: a bad target, a file size limit and a folder without
 * write permission.
 */
#include "engine/platform/WriteFileAtomically.h"

#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

TEST(WriteFileAtomically, CreatesAndReplacesLeavingNoTemporaryBehind) {
    test::TempFolder temp;
    const std::filesystem::path target = temp / "3. Saloon Scene.dat";

    // Longer than what follows, 37 bytes against 4, so overwriting in place without truncating
    // would leave a visible tail.
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("first version, longer than the second")));
    EXPECT_EQ(test::ReadFile(target), "first version, longer than the second");

    const std::vector<std::uint8_t> second{0x00, 0x01, 0xff, 0x0b};
    ASSERT_TRUE(WriteFileAtomically(target, std::span<const std::uint8_t>(second)));
    EXPECT_EQ(test::ReadFile(target), std::string("\x00\x01\xff\x0b", 4));
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"3. Saloon Scene.dat"});

    // An empty view is valid input: the target becomes a 0 byte file and the call still succeeds.
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view()));
    EXPECT_EQ(std::filesystem::file_size(target), 0u);
}

TEST(WriteFileAtomically, FailuresLeaveWhatWasThereAndNoTemporary) {
    test::TempFolder temp;
    std::filesystem::create_directory(temp / "folder");
    // Shows afterwards that the folder used as a target was neither replaced nor emptied.
    test::WriteFile(temp / "folder" / "inside", "kept");

    struct Case {
        const char* what;
        std::filesystem::path target;
    };
    const Case cases[] = {
        {"target is a folder", temp / "folder"},
        {"folder missing", temp / "missing" / "file.dat"},
        {"no file name", temp.Path() / ""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(WriteFileAtomically(c.target, std::string_view("new"))) << c.what;
        EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "WriteFileAtomically(): ")) << c.what;
    }
    // The single name also proves that the missing parent folder was not created.
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"folder"});
    EXPECT_EQ(test::ReadFile(temp / "folder" / "inside"), "kept");
}

TEST(WriteFileAtomically, WriteThatFailsHalfWayKeepsTheOldFile) {
    test::TempFolder temp;
    const std::filesystem::path target = temp / "room.dat";
    test::WriteFile(target, "old contents");

    // A file size limit makes write() fail part-way, like a full disk. Done in a child so the limit
    // and the ignored signal stay out of the test process.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ ends the process; ignored, it lets write() return an error that the
        // code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit in bytes: of the 100000 below, at most the first 4096 fit in the
        // file.
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string big(100000, 'x');
        LogCapture log;
        bool written = WriteFileAtomically(target, std::string_view(big));
        // The result travels back as the exit status, 0 only if the call failed and logged it.
        // _exit() skips destructors, so the child's copy of `temp` does not clean up the folder
        // the parent still inspects.
        bool logged = log.ContainsFragment(LogLevel::Error, "WriteFileAtomically(): cannot write");
        ::_exit(!written && logged ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "write should have failed and said why";
    EXPECT_EQ(test::ReadFile(target), "old contents");
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"room.dat"});
}

TEST(WriteFileAtomically, ReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    test::TempFolder temp;
    std::filesystem::create_directory(temp / "locked");
    test::WriteFile(temp / "locked" / "room.dat", "old");
    // Without write permission no entry can be added to the folder, but room.dat itself stays
    // writable and readable, so an overwrite in place would succeed and be caught below.
    std::filesystem::permissions(temp / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(WriteFileAtomically(temp / "locked" / "room.dat", std::string_view("new")));
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "cannot create a temporary file"));
    EXPECT_EQ(test::ReadFile(temp / "locked" / "room.dat"), "old");
}

} // namespace
} // namespace engine

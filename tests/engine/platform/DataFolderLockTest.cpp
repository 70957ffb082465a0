/*
 * Checks that one holder at a time can lock a data folder, within a process and between two.
 * Acquire() returns the lock or an empty optional, and reports through its two output arguments
 * which outcome it was and why. The lock lasts as long as its owning object or the process that
 * holds it.
 */
#include "engine/platform/DataFolderLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using Outcome = DataFolderLock::Outcome;

TEST(DataFolderLock, OneHolderAtATimeUntilItLetsGo) {
    test::TempFolder temp;
    // Starts at a value the call must change, so an outcome that was never written would be
    // noticed.
    Outcome outcome = Outcome::Unsupported;
    std::string reason;
    std::optional<DataFolderLock> first = DataFolderLock::Acquire(temp.Path(), outcome, reason);
    ASSERT_TRUE(first) << reason;
    EXPECT_EQ(outcome, Outcome::Locked);

    EXPECT_FALSE(DataFolderLock::Acquire(temp.Path(), outcome, reason));
    EXPECT_EQ(outcome, Outcome::InUse);
    EXPECT_EQ(reason, "another process holds it");

    // Moving keeps the lock; destroying the last owner lets it go.
    DataFolderLock moved = std::move(*first);
    // This destroys the moved-from object, which no longer owns the lock and so must not let it
    // go.
    first.reset();
    EXPECT_FALSE(DataFolderLock::Acquire(temp.Path(), outcome, reason));
    { DataFolderLock gone = std::move(moved); }
    // The returned lock is a temporary and is released again at the end of this statement.
    EXPECT_TRUE(DataFolderLock::Acquire(temp.Path(), outcome, reason));
    // The folder holds no lock file: nothing to clean up after a crash.
    EXPECT_TRUE(temp.Names().empty());
}

TEST(DataFolderLock, AnotherProcessIsKeptOutAndTheLockDiesWithIt) {
    test::TempFolder temp;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child tries the lock, reports one byte and then sleeps. It must not return from here, or
    // a second copy of the test run would carry on.
    if (child == 0) {
        Outcome outcome = Outcome::Unsupported;
        std::string reason;
        auto lock = DataFolderLock::Acquire(temp.Path(), outcome, reason);
        const char byte = lock ? 1 : 0;
        (void)::write(ready[1], &byte, 1);
        ::pause(); // killed by the parent, never let go by hand
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has made its attempt, so the parent cannot get to the folder first.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    Outcome outcome = Outcome::Unsupported;
    std::string reason;
    EXPECT_FALSE(DataFolderLock::Acquire(temp.Path(), outcome, reason));
    EXPECT_EQ(outcome, Outcome::InUse);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // waitpid() has returned, so the child is gone and the system has closed its descriptors. That
    // alone must free the lock.
    EXPECT_TRUE(DataFolderLock::Acquire(temp.Path(), outcome, reason));
}

TEST(DataFolderLock, AFolderThatCannotBeOpenedIsUnsupportedNotInUse) {
    test::TempFolder temp;
    Outcome outcome = Outcome::Locked;
    std::string reason;
    EXPECT_FALSE(DataFolderLock::Acquire(temp / "missing", outcome, reason));
    EXPECT_EQ(outcome, Outcome::Unsupported);
    // The system's own error text is passed on as the reason.
    EXPECT_EQ(reason, "No such file or directory");
}

} // namespace
} // namespace engine

#include "engine/platform/StopSignals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(StopSignals, ASignalRaisesTheFlagInsteadOfEndingTheProgram) {
    for (const int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number);
        StopSignals signals;
        EXPECT_FALSE(signals.raised());
        std::raise(number);
        EXPECT_TRUE(signals.raised());
        EXPECT_EQ(signals.signal(), number);
    }
}

// Closing might hang: a second signal, of either kind, ends the program the default way. And the
// handlers that were there before come back when the instance goes.
TEST(StopSignals, ASecondSignalEndsTheProgramAndTheOldHandlersComeBack) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        {
            StopSignals signals;
            std::raise(SIGTERM);
            if (!signals.raised()) {
                _exit(2);
            }
            std::raise(SIGINT);
        }
        _exit(0); // not reached: the second signal ended it
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGINT);

    static volatile std::sig_atomic_t before = 0;
    auto* previous = std::signal(SIGTERM, [](int) { before = 1; });
    { StopSignals signals; }
    std::raise(SIGTERM);
    EXPECT_EQ(before, 1);
    std::signal(SIGTERM, previous);
}

} // namespace
} // namespace engine

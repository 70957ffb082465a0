/*
 * Starts the opener as a child process and remembers its id in a list shared by copies. Each call
 * first reaps openers that have ended, then prepares the child's streams and signals, spawns it
 * and lists its id on success. Nothing here waits for an opener that is still running.
 */
#include "engine/platform/DesktopLinkOpener.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

struct DesktopLinkOpener::Children {
    std::vector<pid_t> running;

    // Only our own children, by id: the game may have other children that are not ours to reap.
    void ReapFinished() {
        // With WNOHANG, waitpid returns 0 for a child still running, which stays listed. ECHILD
        // means there is nothing left to reap, so that id goes too.
        std::erase_if(running, [](pid_t pid) {
            int status = 0;
            pid_t result = ::waitpid(pid, &status, WNOHANG);
            return result == pid || (result < 0 && errno == ECHILD);
        });
    }

    ~Children() { ReapFinished(); }
};

DesktopLinkOpener::DesktopLinkOpener() : children_(std::make_shared<Children>()) {}

bool DesktopLinkOpener::operator()(const std::string& link) const {
    children_->ReapFinished();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);

    // The opener starts with default signal handling and nothing blocked, whatever the game set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // Ignored signals stay ignored across exec, so these two are reset explicitly.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without these flags the mask and the default set would be disregarded.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // argv takes mutable char pointers, hence the local copies.
    std::string program = kProgram;
    std::string argument = link;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int error = ::posix_spawnp(&pid, kProgram, &actions, &attributes, argv, environ);

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number, so errno is not consulted.
    if (error != 0) {
        Log::Warning(std::string("DesktopLinkOpener::operator()(): cannot start ") + kProgram + ": " +
                     std::strerror(error));
        return false;
    }
    children_->running.push_back(pid);
    return true;
}

} // namespace engine

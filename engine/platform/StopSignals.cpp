#include "engine/platform/StopSignals.h"

#include <csignal>

namespace engine {

namespace {
volatile std::sig_atomic_t g_raised = 0;
struct sigaction g_previousTerm {};
struct sigaction g_previousInt {};

extern "C" void OnStopSignal(int number) {
    g_raised = number;
    // Seen once: the next one of either kind ends the program, so a hung close can still be ended.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

void Install(int number, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Blocking calls (a read of the script from a pipe) go on instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, &previous);
}
} // namespace

StopSignals::StopSignals() {
    g_raised = 0;
    Install(SIGTERM, g_previousTerm);
    Install(SIGINT, g_previousInt);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGINT, &g_previousInt, nullptr);
}

bool StopSignals::raised() const {
    return g_raised != 0;
}

int StopSignals::signal() const {
    return static_cast<int>(g_raised);
}

} // namespace engine

#pragma once

namespace engine {

// SIGTERM and SIGINT (a desktop session ending, `kill`, Ctrl-C) ask the program to close the way
// its window's close button does, instead of killing it on the spot: while an instance lives, the
// signals only raise a flag that the frame loop reads. A second signal of either kind, once the
// first has been seen, ends the program at once (the default action), should closing hang.
//
// One instance at a time (the app's run); the handlers in place before it come back when it goes.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // A signal arrived since this instance was made.
    [[nodiscard]] bool raised() const;
    // The signal that arrived (SIGTERM or SIGINT), 0 when none did.
    [[nodiscard]] int signal() const;
};

} // namespace engine

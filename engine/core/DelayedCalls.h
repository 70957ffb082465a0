#pragma once

#include "engine/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

// Operations called by name after a delay of game time (Behaviour::Invoke). A call whose behaviour is
// destroyed first is dropped. Steady frames allocate nothing.
class DelayedCalls {
public:
    void Add(Behaviour& target, std::string operation, double at);
    // Every call of `operation` on `target`, or all of its calls; also those due this frame and not
    // yet made.
    void Cancel(const Behaviour& target, std::string_view operation, bool all);
    bool Has(const Behaviour& target, std::string_view operation) const;
    // Makes the calls due at `now`: in the order they were due, ties in the order they were added.
    void Tick(double now);

private:
    struct Call {
        Handle<Behaviour> target;
        std::string operation;
        double at;
    };
    std::vector<Call> calls_;
    std::vector<Call> due_; // this frame's calls while they run
};

} // namespace engine

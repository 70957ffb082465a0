#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace engine {

class Behaviour;

// The behaviours that have sequences running, resumed once a frame after Update.
class RunningSequences {
public:
    void Watch(Behaviour& behaviour);
    // Resumes every watched behaviour's sequences whose wait is over; forgets behaviours that are
    // gone or have no sequence left. Behaviours watched during the tick wait for the next frame.
    void Tick();

private:
    std::vector<Handle<Behaviour>> owners_;
};

} // namespace engine

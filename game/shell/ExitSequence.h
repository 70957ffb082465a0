#pragma once

#include "engine/core/Sequence.h"

#include <functional>

namespace engine {
class World;
}

namespace game {

// How scenes are left: wait 0.8 s, fade to dark, the caller's own steps (saving the room), wait the
// fader's speed in real time (so a stopped time scale cannot hold it up), then the loading screen
// with the target's scene number. The caller starts it on its own behaviour.
engine::Sequence ExitSequence(engine::World& world, int sceneNumber, std::function<void()> callerSteps = {});

} // namespace game

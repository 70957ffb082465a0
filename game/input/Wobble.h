#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace game {

// A little shake that says "I felt that": the object swings about its own z axis, up to `degrees`
// either way, two and a half times, dying away over `seconds` of game time, and ends exactly as it
// began. Start it on any behaviour (StartSequence); the object may be destroyed meanwhile.
engine::Sequence Wobble(engine::Handle<engine::GameObject> target, float degrees, float seconds);

// The same as a hop: the object rises `height` world units and lands again over `seconds`.
engine::Sequence Hop(engine::Handle<engine::GameObject> target, float height, float seconds);

} // namespace game

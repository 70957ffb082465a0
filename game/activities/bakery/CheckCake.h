#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

// A cake's progress in free play, on the cake: four steps, 0 a figure on it, 1 iced, 2 a ribbon on
// it, 3 a flower on it. Only a cake with all four may be dragged, and only then does the inside of
// the box take it.
class CheckCake : public engine::Behaviour {
public:
    std::vector<bool> processDone;
    engine::Handle<engine::GameObject> boxPackingCollider; // the box inside's 2D collider

    // Opens the box and lets the cake be dragged when every step is done; closes both otherwise. An
    // empty list changes nothing.
    void CheckCakeProcess();
    // Sets or clears one step (nothing for a step the list does not have).
    void SetStep(int step, bool done);
};

} // namespace game

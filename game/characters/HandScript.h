#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A character's hand: whatever its hold point (first child) holds stays on the point while the
// character's animations swing the arm.
class HandScript : public engine::Behaviour {
public:
    void Update() override;
};

} // namespace game

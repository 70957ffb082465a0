#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Raises every cord to the drag layer while its object is pressed, so the cord is drawn over the
// room while it moves.
class ThreadHandler : public engine::Behaviour {
public:
    void OnMouseDown() override;
};

} // namespace game

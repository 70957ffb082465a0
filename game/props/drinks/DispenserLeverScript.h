#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The water dispenser's lever: a tap opens or closes it, and the position is kept in the store
// under the lever's name. Opening fills the glass under the tap (`glassChild`, the object with the
// WaterPouringScript), closing stops it.
class DispenserLeverScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> glassChild;
    bool isOpen = false;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    // The glass under the tap follows the lever, if there is one.
    void UpdateGlass();
    engine::Sequence ShowStoredPosition();
};

} // namespace game

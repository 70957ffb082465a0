#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

namespace game {

// The elevator door: a tap opens or closes it (animator states "OpenElevator" / "CloseElevator"),
// and the cabin behind it accepts drops only while it is open. The state is kept in the store under
// "isElevatorOpen" so the room opens with the door as the player left it.
class ElevatorHandler : public engine::Behaviour {
public:
    ClipPtr openElevatorSound;
    ClipPtr closeElevatorSound;
    engine::Handle<engine::GameObject> placingArea;
    bool isOpen = false;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    void Open();
    void Close();
    void SetCabinCollider(bool enabled);
};

} // namespace game

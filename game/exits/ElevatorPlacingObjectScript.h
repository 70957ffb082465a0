#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/audio/SoundManager.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

class CharacterManager;
class PlacingObjectData;

// The elevator's cabin (a placing area on the same object): a character dropped into it rides away
// to the town map. The door closes behind it, and before the room is saved the riders and whoever
// sits on the sofa and the chair go back to their starting places.
class ElevatorPlacingObjectScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> elevator;
    ClipPtr closeElevatorSound;
    // Their first child is the seat point.
    engine::Handle<PlacingObjectData> sofaPlacingObject;
    engine::Handle<PlacingObjectData> chairPlacingObject;
    engine::Handle<engine::GameObject> characterButton;
    engine::Handle<engine::GameObject> settingButton;
    engine::Handle<engine::GameObject> nextButton;

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectPlaced(engine::GameObject* point);

private:
    engine::Sequence RideAway(engine::Handle<CharacterManager> rider);
    static void ResetSeated(const engine::Handle<PlacingObjectData>& seat);

    PlacedEventSubscription placed_;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

class PlacingObjectData;

// A salon seat's placing area: a character that sits down is locked in place, the seat's treatment
// starts (hair washing on the sofa, the pedicure tool on the pedicure chair) and the seat closes.
// Re-opening the seat is the salon activity's job.
class SittingScript : public engine::Behaviour {
public:
    // Carries the salon's hair-washing component; its `operationStart` flag is set by name, so this
    // seat works before (and without) that component.
    engine::Handle<engine::GameObject> shower;
    // The pedicure tool whose collider the pedicure chair switches on.
    engine::Handle<engine::GameObject> pedicure;

    void OnEnable() override;
    void OnDisable() override;

    void OnObjectPlaced(engine::GameObject* point);

private:
    void StartWashing();
    PlacedEventSubscription placed_;
};

} // namespace game

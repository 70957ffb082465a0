#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

class PlacingObjectData;

// The place on a lipstick where its cap sits (the area's first child is its point): the cap put
// here closes the lipstick, the cap dragged away opens it.
class CapPlacementScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> lipstickObject;
    bool checkLid = true;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnObjectPlaced(engine::GameObject* point);

private:
    void SetLidOff(bool off);
    PlacedEventSubscription placed_;
};

} // namespace game

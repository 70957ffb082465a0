#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

class PlacingObjectData;

// A character's face area: glasses and masks are sized to the face by shrinking the point they sit
// on; anything else is worn as it is.
class FaceHandler : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnObjectPlaced(engine::GameObject* point);

private:
    PlacedEventSubscription placed_;
};

} // namespace game

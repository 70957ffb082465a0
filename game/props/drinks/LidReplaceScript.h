#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

class PlacingObjectData;

// The place on a bottle where its cap goes back (a placing area; its first child is the point).
// A cap put here closes the bottle; taking it off the point opens it again.
class LidReplaceScript : public engine::Behaviour {
public:
    bool lidOn = true;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnObjectPlaced(engine::GameObject* point);

private:
    PlacedEventSubscription placed_;
};

} // namespace game

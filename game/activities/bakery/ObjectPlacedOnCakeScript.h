#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

// A decoration spot of a cake in free play (a placing area whose parent is the cake). A figure, a
// ribbon or a flower put on it counts as that step of the cake's CheckCake; once the decoration has
// been sent home again, the step is undone.
class ObjectPlacedOnCakeScript : public engine::Behaviour {
public:
    bool figurePlaced = false;
    bool ribbonPlaced = false;
    bool flowerPlaced = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPlaced(engine::GameObject* point);

private:
    void Check();

    PlacedEventSubscription placed_;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

// The gift box's inner area: it takes one gift, which stays in the box, and opens the lid's place
// on the box (`lidArea`); while no gift is in the box the lid's place is closed, so the lid only goes
// on a packed box. During the activity the first gift celebrates and hides the gift's hint.
class ItemPlacingScriptForGift : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> lidArea; // the lid's placing area, with a 2D collider
    bool objectPlaced = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPlaced(engine::GameObject* point);

private:
    void TakeGift(engine::GameObject* gift);
    // A box restored closed: its lid was brought back onto the lid's place before the gift was in
    // (so before that place was open to it); the lid's arrival is told once the gift is.
    void RetellLidOnTop();
    PlacedEventSubscription placed_;
};

} // namespace game

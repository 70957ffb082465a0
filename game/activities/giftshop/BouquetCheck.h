#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

// A slot of the bouquet wrapper (for a flower or a ribbon). During the activity the item put in it
// stays there and counts towards the bouquet: "ribbon" and "flower" by their tags, then the work
// table checks whether the bouquet is made. In free play a slot only holds what it is given.
class BouquetCheck : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> tableTop; // the object with the BouquetMakingScript

    void OnEnable() override;
    void OnDisable() override;
    void OnPlaced(engine::GameObject* point);

private:
    PlacedEventSubscription placed_;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

// The lid's place on the gift box. The lid arriving closes the box: its contents and the lid stay
// put and the bow shows. In free play the register opens at once; during the activity the closing
// is celebrated, row 1 is ticked two seconds later, and when the bouquet is done too the register's
// hint handler opens a second after that and the pointer and the register two more seconds later.
class BoxLidGiftScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> boxObject; // the items inside are under its first child
    engine::Handle<engine::GameObject> ribbon;
    engine::Handle<engine::GameObject> cashRegister;
    engine::Handle<engine::GameObject> indicator; // the register's pointer

    void OnEnable() override;
    void OnDisable() override;
    void OnPlaced(engine::GameObject* point);

private:
    engine::Sequence Closed();
    PlacedEventSubscription placed_;
};

} // namespace game

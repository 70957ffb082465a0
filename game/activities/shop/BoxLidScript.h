#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

// The cake box's lid place, on the lid's placing area. Once the cake bakery is in free play, the lid
// arriving closes the box: its contents and the lid are locked, the ribbon (and the money, when set)
// shows and the register (when set) may be used. During the bakery's activity its controller
// handles the box.
class BoxLidScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> boxObject; // the items inside are under its first child
    engine::Handle<engine::GameObject> ribbon;
    engine::Handle<engine::GameObject> money;        // optional
    engine::Handle<engine::GameObject> cashRegister; // optional

    void OnEnable() override;
    void OnDisable() override;
    void OnPlaced(engine::GameObject* point);

private:
    PlacedEventSubscription placed_;
};

} // namespace game

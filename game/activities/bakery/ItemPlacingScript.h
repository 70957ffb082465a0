#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

// The inside of the cake box in free play. A finished cake put in stays (it and everything on it
// are locked), the tray closes and the lid's place opens; once the box is empty again, the lid's
// place closes.
class ItemPlacingScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> trayObject; // the tray's 2D collider
    engine::Handle<engine::GameObject> lidArea;    // the lid spot's 2D collider
    bool objectPlaced = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPlaced(engine::GameObject* point);

private:
    PlacedEventSubscription placed_;
};

} // namespace game

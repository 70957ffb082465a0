#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

// The tray's placing area in free play. The chosen cake arriving on it stays there and may be
// iced: its icing layer (child 1) starts taking the bags.
class CakeOnTableScript : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlaced(engine::GameObject* point);

private:
    PlacedEventSubscription placed_;
};

} // namespace game

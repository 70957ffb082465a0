#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The trigger at the end of the vehicles' road: a vehicle that reaches it is destroyed and leaves
// the main camera's VehicleAnimation list (vehicles arrive in the order they were made).
class DestroyCloudsScript : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game

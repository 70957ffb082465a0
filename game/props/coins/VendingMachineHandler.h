#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace game {

// A vending machine's dispense control: a press switches every dispenser off and re-arms the coin
// slot, whether or not a coin was in.
class VendingMachineHandler : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> machine; // the dispensers
    engine::Handle<engine::GameObject> coinArea;             // carries the CandyMachineHandler
    engine::Handle<engine::GameObject> indicator;
    std::shared_ptr<const engine::Sprite> indicatorSprite; // shown once the machine has been used

    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game

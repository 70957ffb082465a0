#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// A candy machine's dispense control: a press switches this control off and re-arms the coin slot;
// the machine's other dispensers stay on.
class CandyGeneratorHandler : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> coinArea; // carries the CandyMachineHandler

    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game

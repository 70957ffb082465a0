#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The register's hint, on the cash register, disabled until the register may be used: the first
// press (while enabled) hides the pointer, shows the money and disables the handler, so the money
// comes out once.
class IndicatorHandler3 : public engine::Behaviour {
public:
    // The last one made.
    static engine::Handle<IndicatorHandler3> instance;

    engine::Handle<engine::GameObject> indicator;
    engine::Handle<engine::GameObject> money; // hidden until the register is first pressed

    void Awake() override;
    void OnMouseDown() override;
};

} // namespace game

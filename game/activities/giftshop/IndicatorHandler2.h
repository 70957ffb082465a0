#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The hint on the lid step's second item, which sways on its own to be noticed: pressed, it holds
// still and, during the activity until the box has been closed, the pointer shows the box top; let
// go, it sways again.
class IndicatorHandler2 : public engine::Behaviour {
public:
    // The last one made.
    static engine::Handle<IndicatorHandler2> instance;

    engine::Handle<engine::GameObject> indicator;

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game

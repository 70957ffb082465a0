#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The lid's hint, on the lid: while the lid is pressed during the activity the pointer shows the box
// top it goes on, until the box has been closed.
class IndicatorHandler1 : public engine::Behaviour {
public:
    // The last one made.
    static engine::Handle<IndicatorHandler1> instance;

    engine::Handle<engine::GameObject> indicator;

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game

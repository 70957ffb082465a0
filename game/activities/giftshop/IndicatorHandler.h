#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The gift's hint, on the gift that carries it: while the gift is pressed during the activity the
// pointer shows the box it goes into (until the controller's taskCompleteForGift is set).
class IndicatorHandler : public engine::Behaviour {
public:
    // The last one made.
    static engine::Handle<IndicatorHandler> instance;

    engine::Handle<engine::GameObject> indicator;

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game

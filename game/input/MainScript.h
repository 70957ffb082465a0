#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/state/SharedState.h"

#include <glm/glm.hpp>

namespace game {

// The room's input dispatcher: turns the first finger into three events (began with the screen
// position, moved, ended) and measures the room's background once. Touches that begin on the user
// interface raise no began event; moved and ended are raised whatever the touch began on.
class MainScript : public engine::Behaviour {
public:
    static engine::Handle<MainScript> instance;

    // The room's background picture; its drawn bounds define the room.
    engine::Handle<engine::GameObject> bgTransform;

    // These static events hide Behaviour::OnMouseDown on purpose: the names are the dispatcher's own.
    static inline engine::Event<glm::vec3>& OnMouseDown = sharedState.onMouseDown;
    static inline engine::Event<>& OnMouseMoved = sharedState.onMouseMoved;
    static inline engine::Event<>& OnMouseEnded = sharedState.onMouseEnded;

    static inline float& maxHeightFromCenter = sharedState.maxHeightFromCenter;
    static inline float& maxWidthFromCenter = sharedState.maxWidthFromCenter;
    static inline engine::Bounds& bgBounds = sharedState.bgBounds;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

// |trunc(maxHeightFromCenter × 10) − trunc(y × 10)|, both truncated toward zero: the lower an object
// stands in the room, the larger the value.
int DepthValue(float y);

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/state/SharedState.h"

#include <glm/glm.hpp>

namespace game {

// Slides the room sideways when a finger drags over empty space, never showing beyond the left and
// right edges of the background. The room only starts to follow once the finger has gone further
// than the tap rule's slop (a tap does not nudge it) and never in a touch that carries an item. The
// shared stop flag holds the camera still: the item mover and props set it while they handle a touch
// of their own.
class CameraController : public engine::Behaviour {
public:
    static engine::Handle<CameraController> instance;
    static inline bool& stop = sharedState.cameraStop;

    engine::Handle<engine::Camera> myCamera;
    engine::Handle<engine::GameObject> bgTransform;
    float minimum_CameraX = 0.0f;
    float maximum_CameraX = 0.0f;
    glm::vec3 TouchStartingPosition{0.0f};
    glm::vec3 currentTouchPosition{0.0f};
    glm::vec3 CameraStartingPostion{0.0f};
    bool onTouchMove = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetCameraRelatedSettings();
    // Slides the camera sideways by dx world units within the limits, whatever `stop` says (the
    // item mover scrolls this way while an item is held at the screen's edge). True if it moved.
    bool ScrollBy(float dx);

private:
    void TouchBegan();
    void TouchMoved();
    void MoveTo(float x);
};

} // namespace game

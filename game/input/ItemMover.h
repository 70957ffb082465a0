#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "game/state/SharedState.h"

#include <glm/glm.hpp>

namespace game {

// The room's one-finger drag engine: on touch began it picks the front-most draggable item under the
// finger, on moved it carries it (scaled by its height on the screen), on ended it waits 0.05 s and
// hands the item to its drop routine. Other code may take the carried item away by clearing
// selectedItem; it then settles the item itself.
class ItemMover : public engine::Behaviour {
public:
    static engine::Handle<ItemMover> instance;
    static inline engine::Handle<engine::GameObject>& selectedItem = sharedState.selectedItem;
    static inline glm::vec3& previousPosition = sharedState.previousPosition;

    engine::LayerMask interactableLayer;
    float BottomYLimit = -2.0f;
    float minScaling = 0.4f;
    float maxScaling = 1.0f;

    engine::Handle<engine::Camera> myCamera;
    bool stop = false;
    glm::vec3 offset{0.0f};
    float screenMaxHeight = 0.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Local scale by world height: minScaling at y ≥ 0, maxScaling at y ≤ BottomYLimit, linear between.
    void ChangeMyScaleAccordingToWorld(engine::GameObject& objectToScale) const;

    void OnTouchBegin(glm::vec3 screenPosition);
    void OnTouchMoved();
    void OnTouchEnded();

    // Lets go of the carried item at once, as if the finger lifted where it is (the room is being
    // left, or the game closed, with the item in hand): its drop runs now, and the touch's end finds
    // nothing left to drop. Does nothing when nothing is carried.
    void LetGo();

private:
    engine::Sequence DelayedDrop();
    void Drop();
    float ScaleForHeight(float y) const;
    engine::Camera* camera();
};

} // namespace game

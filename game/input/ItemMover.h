#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "game/state/SharedState.h"

#include <glm/glm.hpp>

namespace game {

class Interactable;

// The room's one-finger drag engine: on touch began it takes the draggable item the finger means (the
// shared touch picker decides among items and props alike, so the thing drawn under the finger wins
// and small things are reached from around them), on moved it carries it (scaled by its height on
// the screen), on ended it waits 0.05 s and hands the item to its drop routine. The drop belongs to
// the touch that carried the item: a new touch that begins while it waits runs it at once, and
// never moves or drops the released item itself. An item carried to the left or right edge of the
// screen scrolls the room slowly that way. Other code may take the carried item away by clearing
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

    // An item held at the left or right edge of the screen, within this share of its width, for
    // kEdgeDwellSeconds scrolls the room by kEdgeScrollSpeed orthographic sizes a second (3.2 units
    // at size 5.4). The wait keeps a finger that only passes the edge, or picks up something lying
    // there, from scrolling.
    static constexpr float kEdgeOfScreenWidth = 0.08f;
    static constexpr float kEdgeDwellSeconds = 0.25f;
    static constexpr float kEdgeScrollSpeed = 0.6f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Local scale by world height: minScaling at y ≥ 0, maxScaling at y ≤ BottomYLimit, linear between.
    void ChangeMyScaleAccordingToWorld(engine::GameObject& objectToScale) const;

    void OnTouchBegin(glm::vec3 screenPosition);
    void OnTouchMoved();
    void OnTouchEnded();
    // Puts `item` in the finger now, as a pick does (a dispenser handing out into the finger).
    void PickUp(Interactable& item);

    // Lets go of the carried item at once, as if the finger lifted where it is (the room is being
    // left, or the game closed, with the item in hand): its drop runs now, and the touch's end finds
    // nothing left to drop. Does nothing when nothing is carried.
    void LetGo();

private:
    engine::Sequence DelayedDrop();
    // A drop still waiting for its 0.05 s runs now; then the mover is idle.
    void FinishPendingDrop();
    void Drop();
    void ScrollAtTheEdge();
    float ScaleForHeight(float y) const;
    engine::Camera* camera();

    bool carrying_ = false;  // the item was picked by the touch that is down now
    float atTheEdge_ = 0.0f; // seconds the carrying finger has been at an edge of the screen
    SequenceId dropping_ = 0;
};

} // namespace game

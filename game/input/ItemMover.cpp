/*
 * Carries one item at a time from touch to drop. MainScript's touch events drive it: a begin leads
 * to PickUp, moves reposition the item, and an end starts a short sequence that calls Drop. The
 * carried object sits in selectedItem, carrying_ says a finger still holds it, and a nonzero
 * dropping_ marks a drop that is waiting. The stop flags here and in CameraController stay set
 * from the pick-up until the drop has run, and PickUp refuses a new item meanwhile.
 */
#include "game/input/ItemMover.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TouchPicker.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/input/MainScript.h"
#include "game/input/PlacingObjectData.h"
#include "game/input/SortingRenderers.h"

#include <algorithm>

namespace game {

engine::Handle<ItemMover> ItemMover::instance;

namespace {
constexpr int kBeganHandler = 1;
constexpr int kMovedHandler = 2;
constexpr int kEndedHandler = 3;

// PickUp switches these off and Drop switches them on again only after InteractedWith, so an item
// cannot land on an area of its own.
void SetAreaCollidersEnabled(engine::GameObject& item, bool on) {
    for (auto* area : item.GetComponentsInChildren<PlacingObjectData>(true)) {
        if (auto* collider = area->gameObject().GetComponent<engine::Collider2D>()) {
            collider->setEnabled(on);
        }
    }
}
} // namespace

void ItemMover::Awake() {
    instance = this;
}

void ItemMover::Start() {
    myCamera = world().mainCamera();
    screenMaxHeight = MainScript::maxHeightFromCenter;
}

engine::Camera* ItemMover::camera() {
    // Looked up again whenever the handle is empty, so the mover does not depend on the camera
    // being there at Start. Callers still check for null.
    if (!myCamera) {
        myCamera = world().mainCamera();
    }
    return myCamera.get();
}

void ItemMover::OnEnable() {
    MainScript::OnMouseDown.Add(this, kBeganHandler, [this](glm::vec3 p) { OnTouchBegin(p); });
    MainScript::OnMouseMoved.Add(this, kMovedHandler, [this] { OnTouchMoved(); });
    MainScript::OnMouseEnded.Add(this, kEndedHandler, [this] { OnTouchEnded(); });
}

void ItemMover::OnDisable() {
    MainScript::OnMouseDown.Remove(this, kBeganHandler);
    MainScript::OnMouseMoved.Remove(this, kMovedHandler);
    MainScript::OnMouseEnded.Remove(this, kEndedHandler);
}

float ItemMover::ScaleForHeight(float y) const {
    // With the default limits, y = -1 gives t = 0.5 and a scale of 0.4 + 0.6 * 0.5 = 0.7. A limit
    // of zero would divide by zero, so it yields minScaling at every height.
    const float t = BottomYLimit != 0.0f ? std::clamp(y / BottomYLimit, 0.0f, 1.0f) : 0.0f;
    return minScaling + (maxScaling - minScaling) * t;
}

void ItemMover::ChangeMyScaleAccordingToWorld(engine::GameObject& objectToScale) const {
    // Reads the position as it is now, so callers move the object first.
    const float s = ScaleForHeight(objectToScale.transform().position().y);
    objectToScale.transform().setLocalScale({s, s, s});
}

void ItemMover::Update() {
    if (carrying_ && selectedItem && world().input().mouseButtonHeld()) {
        ScrollAtTheEdge();
    }
}

void ItemMover::ScrollAtTheEdge() {
    engine::Camera* cam = camera();
    if (!cam || !CameraController::instance) {
        return;
    }
    const float width = static_cast<float>(world().screenSize().x);
    const float x = world().input().pointerPosition().x;
    const float band = width * kEdgeOfScreenWidth;
    const float direction = x < band ? -1.0f : x > width - band ? 1.0f : 0.0f;
    // The dwell time builds up over successive frames at an edge and returns to zero once the
    // pointer leaves the band. On a screen 1000 wide the bands are x below 80 and x above 920.
    atTheEdge_ = direction == 0.0f ? 0.0f : atTheEdge_ + world().time().deltaTime();
    if (direction == 0.0f || atTheEdge_ < kEdgeDwellSeconds) {
        return;
    }
    const float step = direction * kEdgeScrollSpeed * cam->orthographicSize * world().time().deltaTime();
    if (CameraController::instance->ScrollBy(step)) {
        OnTouchMoved(); // the room moved under a still finger: the item stays under it
    }
}

void ItemMover::OnTouchBegin(glm::vec3 screenPosition) {
    // The previous touch's item must be settled before picking, so that the new touch sees it
    // where it landed and stop is cleared.
    FinishPendingDrop();
    // Items and props compete for the finger; it takes an item only when one wins.
    engine::Collider2D* chosen =
        engine::TouchPicker::PickTouchTarget(world(), {screenPosition.x, screenPosition.y});
    if (!chosen || !interactableLayer.Contains(chosen->gameObject().layer())) {
        return;
    }
    // Items drawn at order -100 or below are never picked.
    if (auto* item = chosen->gameObject().GetComponent<Interactable>();
        item && item->isAllowToDrag && item->GetHighestSortingOrder() > -100) {
        PickUp(*item);
    }
}

void ItemMover::PickUp(Interactable& picked) {
    // Comes before the check of stop, which a waiting drop still holds true and would make this
    // pick-up fail.
    FinishPendingDrop();
    engine::Camera* cam = camera();
    if (!cam || stop) {
        return; // still carrying: a cancelled touch leaves its item in the finger
    }
    Interactable* item = &picked;
    engine::GameObject& object = picked.gameObject();
    if (item->tappingSound && SoundManager::instance) {
        SoundManager::instance->PlayEffect(item->tappingSound);
    }
    CameraController::stop = true;
    stop = true;
    carrying_ = true;
    atTheEdge_ = 0.0f;
    selectedItem = &object;
    // Unparented first, so the position and local scale set while carrying are not relative to a
    // parent.
    object.SetParent(nullptr, true);
    object.transform().setLocalRotation(item->originalRotation);
    previousPosition = object.transform().position();
    item->StartAction();
    ForEachSortingRenderer(object, false, [](engine::Renderer& r) { r.sortingLayerName = "Drag_Layer"; });
    const glm::vec2 pointer = world().input().pointerPosition();
    // Keeps the gap between the finger and the item's origin, so the item does not jump to the
    // finger on the first move.
    offset = object.transform().position() - cam->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    // A tray's or plate's own areas must not catch anything while it is carried.
    SetAreaCollidersEnabled(object, false);
    if (item->isAllowToChangeAnimation) {
        if (auto* animator = object.GetComponent<engine::Animator>();
            animator && !animator->clips.empty() && animator->clips.front()) {
            animator->Play(animator->clips.front()->name);
        }
    }
    item->StopLoopSound();
    // The object this item last acted on goes back to its first clip, may change animation again
    // and, if it is an area, falls silent.
    if (engine::GameObject* last = item->lastInteractedWithObject.get()) {
        if (auto* animator = last->GetComponent<engine::Animator>();
            animator && !animator->clips.empty() && animator->clips.front()) {
            animator->Play(animator->clips.front()->name);
            if (auto* other = last->GetComponent<Interactable>()) {
                other->isAllowToChangeAnimation = true;
            }
            if (auto* area = last->GetComponent<PlacingObjectData>()) {
                area->StopLoopSound();
            }
            item->lastInteractedWithObject.reset();
        }
    }
}

void ItemMover::OnTouchMoved() {
    engine::GameObject* item = selectedItem.get();
    engine::Camera* cam = camera();
    if (!carrying_ || !item || !cam) {
        return;
    }
    const glm::vec2 pointer = world().input().pointerPosition();
    glm::vec3 position = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f}) + offset;
    const float camY = cam->transform().position().y;
    // Limits the item to screenMaxHeight above or below the camera's centre, however far the
    // finger goes.
    position.y = std::clamp(position.y, camY - screenMaxHeight, camY + screenMaxHeight);
    item->transform().setPosition(position);
    ChangeMyScaleAccordingToWorld(*item);
}

void ItemMover::OnTouchEnded() {
    // Cleared at once, so moves and edge scrolling leave the item alone during the wait.
    carrying_ = false;
    FinishPendingDrop();
    dropping_ = StartSequence(DelayedDrop());
}

engine::Sequence ItemMover::DelayedDrop() {
    co_await engine::Wait{0.05f};
    // Cleared before Drop, so a FinishPendingDrop reached from within the drop does not stop the
    // sequence that is running it.
    dropping_ = 0;
    Drop();
    CameraController::stop = false;
    stop = false;
}

void ItemMover::FinishPendingDrop() {
    if (dropping_ == 0) {
        return;
    }
    StopSequence(dropping_);
    dropping_ = 0;
    // Same order as in DelayedDrop: the flags open only after the item has settled, so nothing can
    // be picked up in the middle of a drop.
    Drop();
    CameraController::stop = false;
    stop = false;
}

void ItemMover::Drop() {
    engine::GameObject* object = selectedItem.get();
    if (!object) {
        return;
    }
    auto* item = object->GetComponent<Interactable>();
    // Emptied before the drop routine runs, so a second Drop finds no item and each pick-up is
    // dropped once.
    selectedItem.reset();
    if (item) {
        item->EndAction();
        item->InteractedWith();
    }
    SetAreaCollidersEnabled(*object, true);
}

void ItemMover::LetGo() {
    // The finger stays down: it carries nothing more, and its end has nothing left to drop.
    carrying_ = false;
    FinishPendingDrop();
    // Handles an item still in the finger; after a pending drop it finds nothing. In the first
    // case stop stays set until the touch ends, whose delayed drop then only clears the flags.
    Drop();
}

namespace {
const bool registered = engine::RegisterType<ItemMover, engine::Behaviour>("ItemMover", [](auto& t) {
    t.field("interactableLayer", &ItemMover::interactableLayer);
    t.field("BottomYLimit", &ItemMover::BottomYLimit);
    t.field("minScaling", &ItemMover::minScaling);
    t.field("maxScaling", &ItemMover::maxScaling);
    t.field("stop", &ItemMover::stop);
});
} // namespace

} // namespace game

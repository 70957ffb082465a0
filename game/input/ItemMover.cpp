#include "game/input/ItemMover.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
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
    const float t = BottomYLimit != 0.0f ? std::clamp(y / BottomYLimit, 0.0f, 1.0f) : 0.0f;
    return minScaling + (maxScaling - minScaling) * t;
}

void ItemMover::ChangeMyScaleAccordingToWorld(engine::GameObject& objectToScale) const {
    const float s = ScaleForHeight(objectToScale.transform().position().y);
    objectToScale.transform().setLocalScale({s, s, s});
}

void ItemMover::OnTouchBegin(glm::vec3 screenPosition) {
    engine::Camera* cam = camera();
    if (!cam || stop) {
        return; // a previous drop has not run yet
    }
    const glm::vec3 w = cam->ScreenToWorldPoint(screenPosition);
    const auto hits =
        world().service<engine::PhysicsWorld>().OverlapCircleAll({w.x, w.y}, 0.1f, interactableLayer);

    // Front-most draggable item; ties keep the earlier hit; orders of −100 or less never win.
    int best = -100;
    engine::Collider2D* chosen = nullptr;
    Interactable* item = nullptr;
    for (engine::Collider2D* hit : hits) {
        auto* candidate = hit->gameObject().GetComponent<Interactable>();
        if (!candidate || !candidate->isAllowToDrag) {
            continue;
        }
        const int order = candidate->GetHighestSortingOrder();
        if (order > best) {
            best = order;
            chosen = hit;
            item = candidate;
        }
    }
    if (!chosen) {
        return;
    }

    if (item->tappingSound && SoundManager::instance) {
        SoundManager::instance->PlayEffect(item->tappingSound);
    }
    CameraController::stop = true;
    stop = true;
    engine::GameObject& object = chosen->gameObject();
    selectedItem = &object;
    object.SetParent(nullptr, true);
    object.transform().setLocalRotation(item->originalRotation);
    previousPosition = object.transform().position();
    item->StartAction();
    ForEachSortingRenderer(object, false, [](engine::Renderer& r) { r.sortingLayerName = "Drag_Layer"; });
    const glm::vec2 pointer = world().input().pointerPosition();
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
    if (!item || !cam) {
        return;
    }
    const glm::vec2 pointer = world().input().pointerPosition();
    glm::vec3 position = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f}) + offset;
    const float camY = cam->transform().position().y;
    position.y = std::clamp(position.y, camY - screenMaxHeight, camY + screenMaxHeight);
    item->transform().setPosition(position);
    ChangeMyScaleAccordingToWorld(*item);
}

void ItemMover::OnTouchEnded() {
    StartSequence(DelayedDrop());
}

engine::Sequence ItemMover::DelayedDrop() {
    co_await engine::Wait{0.05f};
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
    selectedItem.reset();
    if (item) {
        item->EndAction();
        item->InteractedWith();
    }
    SetAreaCollidersEnabled(*object, true);
}

void ItemMover::LetGo() {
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

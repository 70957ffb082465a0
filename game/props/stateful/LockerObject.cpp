/*
 * Opens and closes a door and makes the items behind it draggable or not to match. An angle-based
 * door rotates its own object through a tween, while the other kind swaps two pictures at once.
 * Touches arrive through the MainScript events, pass the checks for the door's kind and end in
 * CurrentState, which records the state and runs the matching open or close routine. Both routines
 * reach the contents through SetItemsDraggable, which looks the items up anew each time.
 */
#include "game/props/stateful/LockerObject.h"

#include "engine/core/Reflection.h"
#include "engine/core/TapRule.h"
#include "engine/core/World.h"
#include "engine/physics/TouchPicker.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/input/PlacingObjectData.h"

namespace game {

namespace {
// These ids pair each Add in OnEnable with its Remove in OnDisable, so both sides must use the
// same constant.
constexpr int kBegan = 11;
constexpr int kEnded = 12;
} // namespace

// OpenTheLocker and CloseTheLocker do not write currentState themselves, so a toggle that the next
// touch should know about goes through here.
void LockerObject::CurrentState(lockerState state) {
    currentState = state;
    if (state == lockerState::close) {
        CloseTheLocker();
    } else {
        OpenTheLocker();
    }
}

void LockerObject::Start() {
    // Read before CloseTheLocker runs, because that turns an angle-based door to this value.
    defaultRotationY = transform().eulerAngles().y;
    LockObjects();
    currentState = lockerState::close;
    CloseTheLocker(); // the closing sound plays as the room opens
}

void LockerObject::OnEnable() {
    // A locker that does not work independently gets no touch events and has to be opened and
    // closed by other code.
    if (!isWorkingIndependently) {
        return;
    }
    MainScript::OnMouseDown.Add(this, kBegan, [this](glm::vec3 p) { OnTouchBegin(p); });
    MainScript::OnMouseEnded.Add(this, kEnded, [this] { OnTouchEnded(); });
    subscribed_ = true;
}

void LockerObject::OnDisable() {
    // Tests what was really subscribed and not isWorkingIndependently, so the handlers are removed
    // even if that setting changed while the locker was enabled.
    if (!subscribed_) {
        return;
    }
    MainScript::OnMouseDown.Remove(this, kBegan);
    MainScript::OnMouseEnded.Remove(this, kEnded);
    subscribed_ = false;
}

// A missing image, collider or sprite gives default-constructed bounds, so callers need no null
// check of their own.
engine::Bounds LockerObject::BoundsOf(engine::GameObject* image) const {
    if (!image) {
        return {};
    }
    if (isColliderBased) {
        auto* collider = image->GetComponent<engine::Collider2D>();
        return collider ? collider->bounds() : engine::Bounds{};
    }
    auto* sprite = image->GetComponent<engine::SpriteRenderer>();
    return sprite ? sprite->bounds() : engine::Bounds{};
}

void LockerObject::Update() {
    if (isAngleBased) {
        return;
    }
    // DoorBounds returns references to these two members, so a touch is tested against the bounds
    // of the latest Update.
    openStateBound = BoundsOf(OpenStateImage.get());
    closeStateBound = BoundsOf(CloseStateImage.get());
}

void LockerObject::OnTouchBegin(glm::vec3 screenPosition) {
    if (isAngleBased) {
        // A swinging door reacts to every touch that begins in the room.
        CameraController::stop = true;
        // While a swing is running further touches are ignored; the tween's completion callback
        // clears `stop`, so one touch gives one full swing.
        if (stop) {
            return;
        }
        stop = true;
        if (currentState == lockerState::open) {
            CurrentState(lockerState::close);
        } else {
            CurrentState(lockerState::open);
        }
        return;
    }
    // Cleared first, so that the early return without a camera cannot leave the result of an
    // earlier press behind.
    pressedOnDoor_ = false;
    engine::Camera* camera = world().mainCamera();
    if (!camera) {
        return;
    }
    const glm::vec3 w = camera->ScreenToWorldPoint(screenPosition);
    pressedOnDoor_ = TouchAreaAt({w.x, w.y}) != nullptr;
}

void LockerObject::OnTouchEnded() {
    CameraController::stop = false;
    // The door toggles only if the press began on it, TapRule accepts the touch as a tap and no
    // item is selected. OnTouchBegin never sets pressedOnDoor_ for an angle-based door, which has
    // already toggled at the press.
    const bool tapped = pressedOnDoor_ && engine::TapRule::IsTap(world()) && !ItemMover::selectedItem;
    pressedOnDoor_ = false;
    if (!tapped) {
        return;
    }
    if (currentState == lockerState::close) {
        engine::Log::Info("contains On Close");
        CurrentState(lockerState::open);
    } else {
        engine::Log::Info("contains On Open");
        CurrentState(lockerState::close);
    }
}

// The visible picture follows currentState, and DoorBounds makes the same choice, so picture and
// bounds belong together.
engine::GameObject* LockerObject::DoorImage() const {
    return currentState == lockerState::close ? CloseStateImage.get() : OpenStateImage.get();
}

const engine::Bounds& LockerObject::DoorBounds() const {
    return currentState == lockerState::close ? closeStateBound : openStateBound;
}

void LockerObject::CollectTouchAreas(std::vector<TouchArea>& out) const {
    // Angle-based doors are left out because they react wherever the touch begins and have no area
    // of their own.
    if (!isAngleBased && isWorkingIndependently && DoorImage()) {
        out.push_back({DoorImage(), DoorBounds()});
    }
}

engine::GameObject* LockerObject::TouchAreaAt(glm::vec2 worldPoint) const {
    const engine::Camera* camera = world().mainCamera();
    if (isAngleBased || !isWorkingIndependently || !camera || !DoorImage()) {
        return nullptr;
    }
    // The hit test uses the bounds that Reached returns for the camera's minimum touch size,
    // whereas CollectTouchAreas hands out the plain DoorBounds.
    const engine::Bounds reach =
        engine::TouchPicker::Reached(DoorBounds(), engine::TouchPicker::MinTouchSize(*camera));
    return reach.Contains({worldPoint, 0.0f}) ? DoorImage() : nullptr;
}

void LockerObject::OpenTheLocker() {
    if (openingSound && SoundManager::instance) {
        SoundManager::instance->PlayEffect(openingSound);
    }
    if (!isAngleBased) {
        if (CloseStateImage) {
            CloseStateImage->SetActive(false);
        }
        if (OpenStateImage) {
            OpenStateImage->SetActive(true);
        }
        // With pictures there is no movement to wait for, so the contents are unlocked at once.
        UnlockObjects();
        return;
    }
    // Only y is changed: from (0, 0, 0) with a rotationAngleY of 90 the target is (0, 90, 0).
    const glm::vec3 e = transform().localEulerAngles();
    engine::Handle<LockerObject> self(this);
    world()
        .service<engine::Tweens>()
        .RotateLocal(gameObject(), {e.x, rotationAngleY, e.z}, 1.0f)
        .OnComplete([self] {
            if (self) {
                // Items become draggable only when the door has finished turning, and the same
                // callback lets the next touch through.
                self->UnlockObjects();
                self->stop = false;
            }
        });
}

void LockerObject::CloseTheLocker() {
    if (closingSound && SoundManager::instance) {
        SoundManager::instance->PlayEffect(closingSound);
    }
    // Locking comes before the movement, the reverse of opening, so nothing can be dragged out
    // while the door is closing.
    LockObjects();
    if (!isAngleBased) {
        if (OpenStateImage) {
            OpenStateImage->SetActive(false);
        }
        if (CloseStateImage) {
            CloseStateImage->SetActive(true);
        }
        return;
    }
    const glm::vec3 e = transform().localEulerAngles();
    engine::Handle<LockerObject> self(this);
    world()
        .service<engine::Tweens>()
        .RotateLocal(gameObject(), {e.x, defaultRotationY, e.z}, 1.0f)
        .OnComplete([self] {
            if (self) {
                self->stop = false;
            }
        });
}

std::vector<Interactable*> LockerObject::ItemsInside() const {
    std::vector<Interactable*> items;
    for (const auto& collider : arrayOfAreaUnderConsidration) {
        if (!collider) {
            continue;
        }
        engine::GameObject& areaObject = collider->gameObject();
        auto* area = areaObject.GetComponent<PlacingObjectData>();
        // A count of 0 stands for both an area without PlacingObjectData and one with no points;
        // either way the items are looked for directly among the children.
        const int k = area ? static_cast<int>(area->arrayOfPoints.size()) : 0;
        if (k > 0) {
            // Items sit on the area's first k children (its points).
            for (int i = 0; i < k && i < areaObject.childCount(); ++i) {
                engine::GameObject* point = areaObject.child(i);
                if (point->childCount() > 0) {
                    if (auto* item = point->child(0)->GetComponent<Interactable>()) {
                        items.push_back(item);
                    }
                }
            }
        } else {
            for (int i = 0; i < areaObject.childCount(); ++i) {
                if (auto* item = areaObject.child(i)->GetComponent<Interactable>()) {
                    items.push_back(item);
                }
            }
        }
    }
    return items;
}

void LockerObject::SetItemsDraggable(bool draggable) {
    // The list is built at the time of the call, so an item put in since the last one is included,
    // while an item taken out keeps its own drag setting.
    for (Interactable* item : ItemsInside()) {
        item->isAllowToDrag = draggable;
    }
    for (const auto& collider : arrayOfAreaUnderConsidration) {
        if (!collider) {
            continue;
        }
        // The area's collider is switched together with its items, and with isToHideAlsoWhenClosed
        // the whole area object goes inactive too, along with the items under it.
        collider->setEnabled(draggable);
        if (isToHideAlsoWhenClosed) {
            collider->gameObject().SetActive(draggable);
        }
    }
}

void LockerObject::LockObjects() {
    SetItemsDraggable(false);
}
void LockerObject::UnlockObjects() {
    SetItemsDraggable(true);
}

namespace {
const bool registered = engine::RegisterType<LockerObject, engine::Behaviour>("LockerObject", [](auto& t) {
    t.field("currentState", &LockerObject::currentState);
    t.field("arrayOfAreaUnderConsidration", &LockerObject::arrayOfAreaUnderConsidration);
    t.field("isToHideAlsoWhenClosed", &LockerObject::isToHideAlsoWhenClosed);
    t.field("isWorkingIndependently", &LockerObject::isWorkingIndependently);
    t.field("isAngleBased", &LockerObject::isAngleBased);
    t.field("rotationAngleY", &LockerObject::rotationAngleY);
    t.field("defaultRotationY", &LockerObject::defaultRotationY);
    t.field("stop", &LockerObject::stop);
    t.field("OpenStateImage", &LockerObject::OpenStateImage);
    t.field("CloseStateImage", &LockerObject::CloseStateImage);
    t.field("isColliderBased", &LockerObject::isColliderBased);
    t.field("openingSound", &LockerObject::openingSound);
    t.field("closingSound", &LockerObject::closingSound);
    t.op("OpenTheLocker", &LockerObject::OpenTheLocker);
    t.op("CloseTheLocker", &LockerObject::CloseTheLocker);
    t.op("LockObjects", &LockerObject::LockObjects);
    t.op("UnlockObjects", &LockerObject::UnlockObjects);
});
} // namespace

} // namespace game

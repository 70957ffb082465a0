#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/SoundManager.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class Interactable;

enum class lockerState { open = 0, close = 1 };

} // namespace game

template <> struct engine::EnumNames<game::lockerState> {
    static constexpr EnumName names[] = {{"open", game::lockerState::open},
                                         {"close", game::lockerState::close}};
};

namespace game {

// A cupboard, drawer or fridge: opens and closes on a touch, and locks the items in its areas while
// it is closed. A swinging door turns about the vertical axis; a picture cupboard swaps two pictures.
// A picture cupboard answers a tap on its door (the shared tap rule, and a door narrower than the
// smallest touch target is reached from around it); a swipe that starts on the door scrolls the room
// and a touch that takes an item leaves the door alone.
class LockerObject : public engine::Behaviour {
public:
    lockerState currentState = lockerState::close;
    std::vector<engine::Handle<engine::Collider2D>> arrayOfAreaUnderConsidration;
    bool isToHideAlsoWhenClosed = false;
    bool isWorkingIndependently = true;
    bool isAngleBased = true;
    float rotationAngleY = 0.0f;
    float defaultRotationY = 0.0f;
    bool stop = false;
    engine::Handle<engine::GameObject> OpenStateImage;
    engine::Handle<engine::GameObject> CloseStateImage;
    engine::Bounds openStateBound;
    engine::Bounds closeStateBound;
    bool isColliderBased = false;
    ClipPtr openingSound;
    ClipPtr closingSound;

    lockerState CurrentState() const { return currentState; }
    // Writing close closes the cupboard, writing open opens it.
    void CurrentState(lockerState state);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OpenTheLocker();
    void CloseTheLocker();
    void LockObjects();
    void UnlockObjects();

    void OnTouchBegin(glm::vec3 screenPosition);
    void OnTouchEnded();

    // The door as it is drawn now, for the tools that check touch sizes.
    void CollectTouchAreas(std::vector<TouchArea>& out) const override;
    engine::GameObject* TouchAreaAt(glm::vec2 worldPoint) const override;

    // The items closing this cupboard locks: those on its areas' points (or, for an area without
    // points, its direct children).
    std::vector<Interactable*> ItemsInside() const;

private:
    // The picture of the door as the cupboard stands (open or closed) and its box.
    engine::GameObject* DoorImage() const;
    const engine::Bounds& DoorBounds() const;
    bool pressedOnDoor_ = false;
    void SetItemsDraggable(bool draggable);
    engine::Bounds BoundsOf(engine::GameObject* image) const;
    bool subscribed_ = false;
};

} // namespace game

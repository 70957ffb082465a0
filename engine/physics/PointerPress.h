#pragma once

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class PhysicsWorld;
class World;

// Press and release of finger 0 on colliders. When the finger goes down outside the user interface,
// the shared touch picker (TouchPicker::PickTouchTarget) chooses the collider the finger means among
// the touch targets. If a behaviour of its object pressesAtOnce() (it puts something in the finger),
// every behaviour on the object gets OnMouseDown at once and OnMouseUp when the finger lifts or is
// cancelled, wherever the finger is by then. Any other press waits for the finger: when it lifts
// and the touch was a tap (TapRule), the object's behaviours get OnMouseDown and then OnMouseUp in
// that frame; after a swipe or a long hold they get neither, so a swipe that starts on a prop
// scrolls the room instead of switching the prop.
class PointerPress {
public:
    void Update(World& world, PhysicsWorld& physics);
    // The object pressed by finger 0 (at once, or waiting for a tap) and not released yet.
    GameObject* pressed() const { return pressed_.get(); }

private:
    void Press(World& world);
    void Release(World& world);

    Handle<GameObject> pressed_;
    bool handedOver_ = false; // OnMouseDown has been sent for the press
};

} // namespace engine

/*
 * Turns the pointer's button changes into OnMouseDown and OnMouseUp calls on the behaviours of one
 * object. Press picks and remembers the object, and sends the down call only if a behaviour wants
 * it at once. Release sends what is still due, using handedOver_ to tell the two cases apart.
 */
#include "engine/physics/PointerPress.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/TapRule.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TouchPicker.h"

#include <vector>

namespace engine {

namespace {
// Handles are collected before any call, because a handler may destroy behaviours on the same
// object; the senders skip those whose handle has become empty.
std::vector<Handle<Behaviour>> BehavioursOf(const GameObject& object) {
    std::vector<Handle<Behaviour>> out;
    for (Behaviour* b : object.GetComponents<Behaviour>()) {
        out.emplace_back(b);
    }
    return out;
}

void SendMouseDown(const GameObject& object) {
    for (const Handle<Behaviour>& h : BehavioursOf(object)) {
        if (Behaviour* b = h.get()) {
            b->OnMouseDown();
        }
    }
}

void SendMouseUp(const GameObject& object) {
    for (const Handle<Behaviour>& h : BehavioursOf(object)) {
        if (Behaviour* b = h.get()) {
            b->OnMouseUp();
        }
    }
}

bool PressesAtOnce(const GameObject& object) {
    for (const Behaviour* b : object.GetComponents<Behaviour>()) {
        if (b->isActiveAndEnabled() && b->pressesAtOnce()) {
            return true;
        }
    }
    return false;
}
} // namespace

void PointerPress::Update(World& world, PhysicsWorld&) {
    const Input& input = world.input();
    // The release goes first, so when both arrive in one frame the old press ends before Press
    // overwrites pressed_.
    if (input.mouseButtonUp()) {
        Release(world);
    }
    if (input.mouseButtonDown()) {
        Press(world);
    }
}

void PointerPress::Press(World& world) {
    // Cleared up front, so a press on the interface or on nothing leaves no object behind.
    pressed_.reset();
    handedOver_ = false;
    const glm::vec2 screen = world.input().pointerPosition();
    if (world.IsPointerOverInterface(screen)) {
        return;
    }
    Collider2D* best = TouchPicker::PickTouchTarget(world, screen);
    if (!best) {
        return;
    }
    GameObject& object = best->gameObject();
    pressed_.reset(&object);
    if (PressesAtOnce(object)) {
        handedOver_ = true;
        SendMouseDown(object);
    }
}

void PointerPress::Release(World& world) {
    GameObject* object = pressed_.get();
    // Cleared before the handlers run, so pressed() is already null inside them.
    pressed_.reset();
    if (!object) {
        return;
    }
    if (!handedOver_) {
        if (!TapRule::IsTap(world)) {
            return;
        }
        // The press, then at once the release: a tap on a prop answers when the finger lifts.
        Handle<GameObject> tapped(object);
        SendMouseDown(*object);
        // OnMouseDown may have destroyed the object, and then the reference must not be used
        // again.
        if (!tapped) {
            return;
        }
    }
    SendMouseUp(*object);
}

} // namespace engine

/*
 * Provides the world, the object helpers and the recording behaviour that the physics tests are
 * built on. A test creates objects, colliders and bodies through the helpers, attaches recorders,
 * advances time with frames and reads the result with Take. Recorders hold a plain pointer to the
 * fixture's log, so lines from different objects end up in one sequence. Input helpers turn world
 * points into screen positions and queue them, to be handled when a frame runs.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace physics_test {

// Writes every physics and pointer notification its object receives into a shared log, as
// "Own:Event:Other" ("Item:TriggerEnter:Target", "Lid:MouseDown:").
class Recorder : public engine::Behaviour {
public:
    // Not owned. While it is null nothing is written, but the callback still runs.
    std::vector<std::string>* log = nullptr;
    std::vector<engine::Collision2D> collisions; // copies, for field checks during the call only
    // Runs inside the notification, so a test can change the world from there.
    std::function<void(const std::string& event, engine::Collider2D* other)> onEvent;

    void OnTriggerEnter2D(engine::Collider2D& other) override { Write("TriggerEnter", &other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Write("TriggerStay", &other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Write("TriggerExit", &other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Collide("CollisionEnter", c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Collide("CollisionStay", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Collide("CollisionExit", c); }
    void OnMouseDown() override { Write("MouseDown", nullptr); }
    void OnMouseUp() override { Write("MouseUp", nullptr); }

private:
    // The collider of a collision is the other party, so collision lines name the same side as
    // trigger lines do.
    void Collide(const char* event, const engine::Collision2D& c) {
        collisions.push_back(c);
        Write(event, c.collider);
    }
    // The line is written before the callback runs, so notifications set off by the callback land
    // after the one that caused them. Mouse events pass null and end in a bare colon.
    void Write(const std::string& event, engine::Collider2D* other) {
        if (log) {
            log->push_back(gameObject().name() + ":" + event + ":" +
                           (other ? other->gameObject().name() : ""));
        }
        if (onEvent) {
            onEvent(event, other);
        }
    }
};

// A world with a main camera at the origin (1920×1080 screen, 100 pixels a unit) and helpers to
// put colliders, bodies and recorders into it.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        engine::GameObject& cam = world.CreateObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.0f, 0.0f, engine::kCameraDepth});
        // The size is half the view height in units: 1080 pixels / 100 / 2 = 5.4. ToScreen relies
        // on this scale, so the two must change together.
        cam.AddComponent<engine::Camera>().orthographicSize = 5.4f;
    }

    engine::PhysicsWorld& physics() { return world.service<engine::PhysicsWorld>(); }

    engine::GameObject& Object(const std::string& name, glm::vec2 position,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world.CreateObject(name, parent);
        o.transform().setPosition({position, 0.0f});
        return o;
    }
    // The size is assigned after the collider has been attached, so tests depend on a new collider
    // being measured with its current fields at the next query or step.
    engine::BoxCollider2D& Box(const std::string& name, glm::vec2 position, glm::vec2 size = {1.0f, 1.0f},
                               engine::GameObject* parent = nullptr) {
        auto& box = Object(name, position, parent).AddComponent<engine::BoxCollider2D>();
        box.size = size;
        return box;
    }
    engine::CircleCollider2D& Circle(const std::string& name, glm::vec2 position, float radius,
                                     engine::GameObject* parent = nullptr) {
        auto& circle = Object(name, position, parent).AddComponent<engine::CircleCollider2D>();
        circle.radius = radius;
        return circle;
    }
    // Kinematic is the default because such a body takes part in contacts yet stays where a test
    // puts it, unless the test moves it or gives it a velocity.
    engine::Rigidbody2D& Body(engine::Collider2D& collider,
                              engine::RigidbodyType2D type = engine::RigidbodyType2D::Kinematic) {
        return Body(collider.gameObject(), type);
    }
    engine::Rigidbody2D& Body(engine::GameObject& object,
                              engine::RigidbodyType2D type = engine::RigidbodyType2D::Kinematic) {
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.bodyType = type;
        return body;
    }
    Recorder& Record(engine::Collider2D& collider) { return Record(collider.gameObject()); }
    Recorder& Record(engine::GameObject& object) {
        auto& r = object.AddComponent<Recorder>();
        r.log = &log;
        return r;
    }

    void Frame(double seconds = 1.0 / 60.0) { world.Step(seconds); }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }

    // The screen centre (960, 540) is the world origin, and y grows upwards: (1, -2) becomes
    // (1060, 340).
    static glm::vec2 ToScreen(glm::vec2 worldPoint) {
        return {960.0f + worldPoint.x * 100.0f, 540.0f + worldPoint.y * 100.0f};
    }
    // Only queues the event; nothing reacts until a frame runs, which PressAt and ReleaseAt do
    // themselves.
    void Finger(engine::InputEvent::Kind kind, glm::vec2 worldPoint) {
        world.input().Push({kind, 0, ToScreen(worldPoint), true});
    }
    // Finger 0 down on a world point, one frame.
    void PressAt(glm::vec2 worldPoint) {
        Finger(engine::InputEvent::Kind::FingerDown, worldPoint);
        Frame();
    }
    void ReleaseAt(glm::vec2 worldPoint) {
        Finger(engine::InputEvent::Kind::FingerUp, worldPoint);
        Frame();
    }

    // The log so far, emptied.
    std::vector<std::string> Take() {
        // Swapping leaves the member empty but in place, so the recorders' pointers to it stay
        // valid.
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    // Keeps the order of the results, so comparing names also checks the query order.
    static std::vector<std::string> Names(const std::vector<engine::Collider2D*>& found) {
        std::vector<std::string> out;
        for (const auto* c : found) {
            out.push_back(c->gameObject().name());
        }
        return out;
    }
    static std::vector<std::string> Names(const std::vector<engine::RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) {
            out.push_back(h.collider->gameObject().name());
        }
        return out;
    }

    std::vector<std::string> log; // before the world: recorders write into it until the end
    engine::World world;
};

} // namespace physics_test

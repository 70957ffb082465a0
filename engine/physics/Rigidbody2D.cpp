/*
 * Moves a body by its velocities and turns forces and torques into changes of them. Continuous
 * forces collect in force_ and torque_ until Integrate uses and clears them, while impulses act on
 * the velocities at once. Angular velocity is in degrees per second, so results in radians are
 * converted. While enabled, the body is registered with PhysicsWorld, which calls Integrate before
 * it scans the colliders.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        // An impulse of 6 on a mass of 2 adds 3 units per second. A mass of 0 or less ignores it
        // instead of dividing by zero.
        velocity += mass > 0.0f ? force / mass : glm::vec2(0.0f);
    } else {
        force_ += force;
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        const float i = inertia();
        angularVelocity += i > 0.0f ? torque / i * kDegreesPerRadian : 0.0f;
    } else {
        torque_ += torque;
    }
}

// Sums the inertia of the attached colliders as if their density were 1, then scales it to the
// body's mass. A unit square centred on the body has inertia 1/6 and area 1, so a mass of 3 gives
// 0.5.
float Rigidbody2D::inertia() const {
    const glm::vec3 p = transform().position();
    const b2Vec2 origin(p.x, p.y);
    float area = 0.0f;
    float inertia = 0.0f;
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>()) {
        // A collider further down may belong to a nearer body of its own, and then it counts
        // there.
        if (c->attachedRigidbody() != this) {
            continue;
        }
        // Integrate runs before the frame's scan, so the shape could still be out of date here.
        c->Sync(true);
        const b2Shape* shape = c->worldShape();
        if (!shape) {
            continue;
        }
        // Box2D gives the inertia about the world origin (shapes are built in world space); move it
        // to the shape's centroid, then to the body's position.
        b2MassData md;
        shape->ComputeMass(&md, 1.0f);
        const float aboutCentroid = md.I - md.mass * b2Dot(md.center, md.center);
        inertia += aboutCentroid + md.mass * b2DistanceSquared(md.center, origin);
        area += md.mass;
    }
    // Without any area there is nothing to scale, so the mass itself stands in for the inertia.
    if (area <= 0.0f) {
        return mass;
    }
    return inertia * mass / area;
}

// Velocity is updated before position, so the move already uses this step's acceleration. Static
// bodies drop their collected forces, so none are left over if the type changes later.
void Rigidbody2D::Integrate(float dt, glm::vec2 gravity) {
    if (bodyType == RigidbodyType2D::Static) {
        force_ = {};
        torque_ = 0.0f;
        return;
    }
    if (bodyType == RigidbodyType2D::Dynamic) {
        const float invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
        velocity += dt * (gravity * gravityScale + force_ * invMass);
        // inertia() walks the child colliders, so it is skipped when no torque was added.
        if (torque_ != 0.0f) {
            const float i = inertia();
            angularVelocity += i > 0.0f ? dt * torque_ / i * kDegreesPerRadian : 0.0f;
        }
        if (angularDrag > 0.0f) {
            // Dividing keeps the factor between 0 and 1 for any positive step, so strong drag
            // cannot reverse the spin: drag 1 with dt 0.5 gives about 0.67.
            angularVelocity *= 1.0f / (1.0f + dt * angularDrag);
        }
    }
    force_ = {};
    torque_ = 0.0f;

    // Frozen axes lose their velocity itself, after the forces were applied, so no speed builds up
    // to be released when the constraint is lifted.
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX)) {
        velocity.x = 0.0f;
    }
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY)) {
        velocity.y = 0.0f;
    }
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation)) {
        angularVelocity = 0.0f;
    }

    // Only touch the transform when something moves, so resting bodies keep their version.
    Transform& t = transform();
    if (velocity != glm::vec2(0.0f)) {
        glm::vec3 p = t.position();
        p.x += velocity.x * dt;
        p.y += velocity.y * dt;
        t.setPosition(p);
    }
    if (angularVelocity != 0.0f) {
        // The angle is converted back to radians, and multiplying on the left applies the turn
        // about the fixed z axis, not the object's own tilted one.
        const glm::quat turn =
            glm::angleAxis(angularVelocity * dt / kDegreesPerRadian, glm::vec3(0.0f, 0.0f, 1.0f));
        t.setRotation(turn * t.rotation());
    }
}

void Rigidbody2D::OnEnable() {
    physics_ = &world().service<PhysicsWorld>();
    physics_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Null when the PhysicsWorld was destroyed first, since its destructor clears the pointer.
    if (physics_) {
        physics_->RemoveBody(*this);
        physics_ = nullptr;
    }
}

namespace {
const bool registered = RegisterType<Rigidbody2D, Component>("Rigidbody2D", [](auto& t) {
    t.field("bodyType", &Rigidbody2D::bodyType);
    t.field("constraints", &Rigidbody2D::constraints);
    t.field("gravityScale", &Rigidbody2D::gravityScale);
    t.field("velocity", &Rigidbody2D::velocity);
    t.field("angularVelocity", &Rigidbody2D::angularVelocity);
    t.field("angularDrag", &Rigidbody2D::angularDrag);
    t.field("mass", &Rigidbody2D::mass);
});
} // namespace

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

#include <glm/glm.hpp>

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
template <> struct EnumNames<RigidbodyType2D> {
    static constexpr EnumName names[] = {{"Dynamic", RigidbodyType2D::Dynamic},
                                         {"Kinematic", RigidbodyType2D::Kinematic},
                                         {"Static", RigidbodyType2D::Static}};
};

// Bit flags; scene files write a name ("FreezeAll"), a list of names or the number (7).
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezeAll = 7,
};
template <> struct EnumNames<RigidbodyConstraints2D> {
    static constexpr EnumName names[] = {{"None", RigidbodyConstraints2D::None},
                                         {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
                                         {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
                                         {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
                                         {"FreezeAll", RigidbodyConstraints2D::FreezeAll}};
    static constexpr bool flags = true;
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class ForceMode2D { Force = 0, Impulse = 1 };

// A body: makes the colliders on its object and below it "moving" for the contact step, and moves
// its object by its own velocity and angular velocity once a frame (game time). There is no
// collision response: bodies never push each other, they only report touching.
//
// Dynamic bodies take forces, torques, gravity (× gravityScale) and drag; kinematic bodies move only
// by the velocities set on them; static bodies never move. Frozen axes hold their velocity at zero,
// so a body with FreezeAll stays put but still reports contacts.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    float gravityScale = 0.0f;    // the game has no gravity
    glm::vec2 velocity{0.0f};     // world units per second
    float angularVelocity = 0.0f; // degrees per second, counter-clockwise
    float angularDrag = 0.05f;    // per second, dynamic bodies only
    float mass = 1.0f;            // for forces and torques

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

    // Force: applied over the next step (units × mass / s²). Impulse: changes velocity at once.
    // Only dynamic bodies respond.
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Rotational inertia about the object's position, from the attached colliders' areas scaled to
    // `mass` (mass × 1 unit² when no collider has area).
    float inertia() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // One frame of motion for `dt` seconds of game time.
    void Integrate(float dt, glm::vec2 gravity);

    PhysicsWorld* physics_ = nullptr;
    glm::vec2 force_{0.0f};
    float torque_ = 0.0f;
    // What the last step saw, to notice changes made from code.
    RigidbodyType2D seenType_ = RigidbodyType2D::Dynamic;
    bool seenDestroying_ = false;
};

} // namespace engine

#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What OnCollisionEnter2D/Stay/Exit receive. Seen from the receiving object: `collider` and
// `gameObject` are the other side's, `otherCollider` is the receiver's own. The pointers are valid
// during the call only; keep a Handle to remember anything. In an Exit sent because the other side
// is being destroyed, the other side still exists but is already marked for destruction.
struct Collision2D {
    Collider2D* collider = nullptr;        // the other collider
    Collider2D* otherCollider = nullptr;   // the receiver's own collider
    GameObject* gameObject = nullptr;      // the other collider's object
    Rigidbody2D* rigidbody = nullptr;      // the other collider's body, or nullptr
    Rigidbody2D* otherRigidbody = nullptr; // the receiver's body, or nullptr
    glm::vec2 relativeVelocity{0.0f};      // the other body's velocity minus the receiver's
};

} // namespace engine

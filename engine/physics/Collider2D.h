#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/BroadPhaseProxy.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_shape.h>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class PhysicsWorld;
class Rigidbody2D;

// Where a collider's object is this frame, reduced to what 2D shapes need.
struct ColliderFrame {
    glm::mat4 localToWorld{1.0f};
    glm::vec2 scale{1.0f}; // lossy scale, signs kept
    float angle = 0.0f;    // radians: the object's x axis in the world

    glm::vec2 Point(glm::vec2 local) const { return glm::vec2(localToWorld * glm::vec4(local, 0.0f, 1.0f)); }
};

// A 2D shape on a game object, found by the physics world's queries and its contact step. The shape
// follows the object's transform (position, rotation and lossy scale) lazily: it is rebuilt before a
// query or a step only when the transform's version or the shape's fields changed. A collider is in
// the world only while it is effectively enabled (its own flag and its object active).
//
// Shape fields (offset, size, radius, points) changed from code take effect at the next step, at the
// next query after anything moved, or at once for this collider's own bounds() and OverlapPoint().
class Collider2D : public Component {
public:
    // A trigger detects (OnTrigger* notifications) instead of touching (OnCollision*).
    bool isTrigger = false;
    // Centre of the shape in the object's local space (scaled and rotated with it).
    glm::vec2 offset{0.0f};

    // World-space axis-aligned box of the shape (z = the object's z). A degenerate shape (zero size)
    // gives a box of no extent at its centre.
    Bounds bounds() const;
    // The nearest enabled body on this object or an ancestor; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    bool OverlapPoint(glm::vec2 point) const;
    // Distance from a point to the shape (0 on or inside it); infinity while the collider is out of
    // the world or has no shape.
    float Distance(glm::vec2 point) const;
    // True while queries and contacts see this collider (enabled, object active, non-degenerate).
    bool inWorld() const;

    // The stable position of this collider in query results: the order in which colliders were
    // first enabled (0 until then).
    std::uint64_t queryOrder() const { return serial_; }

protected:
    Collider2D() = default;

    void OnEnable() override;
    void OnDisable() override;

    // Builds the shape in world coordinates from `frame` and the fields; false when it would be
    // degenerate (then the collider is out of the world until it is rebuilt).
    virtual bool BuildShape(const ColliderFrame& frame) = 0;
    // The shape built last; only read after BuildShape returned true.
    virtual const b2Shape& shape() const = 0;
    // True when the fields BuildShape reads differ from those it last used.
    virtual bool ShapeFieldsChanged() const = 0;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class Rigidbody2D;

    // Rebuilds the shape if the transform or (with checkFields) the fields changed. True when rebuilt.
    bool Sync(bool checkFields);
    const b2Shape* worldShape() const { return hasShape_ ? &shape() : nullptr; }

    // Shape state, rebuilt lazily (hence mutable through const queries via Sync).
    std::uint64_t syncedVersion_ = 0;
    bool synced_ = false;
    bool hasShape_ = false;
    glm::vec2 syncedOffset_{0.0f};
    float syncedZ_ = 0.0f;
    b2AABB aabb_{};

    // World membership, kept by PhysicsWorld.
    PhysicsWorld* physics_ = nullptr;
    BroadPhaseProxy proxy_;
    std::uint64_t serial_ = 0;
    std::size_t index_ = 0; // in the world's list of colliders
    bool moved_ = false;    // rebuilt since the last contact step
    bool enlarged_ = false; // put into the tree anew (or onto another body) since the last step
    const Rigidbody2D* seenBody_ = nullptr; // compared only: the body at the last rebuild

    // Behaviours told about this collider's contacts (its object's, then its body object's when
    // that is another object), valid for those objects' component versions.
    std::shared_ptr<const std::vector<Handle<Behaviour>>> receivers_;
    std::uint64_t receiversVersion_ = 0;
    std::uint64_t receiversBodyVersion_ = 0;

    // Cached attached body, valid for (body generation, transform version).
    mutable Handle<Rigidbody2D> body_;
    mutable std::uint64_t bodyGeneration_ = 0;
    mutable std::uint64_t bodyVersion_ = 0;
};

} // namespace engine

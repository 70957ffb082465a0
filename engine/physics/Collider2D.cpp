/*
 * Keeps a collider's world-space shape and box in step with its transform, and answers bounds,
 * point and distance queries from them. Sync is the centre: it reduces the transform to a frame,
 * has the subclass build the shape, stores what it was built from and reports the rebuild to the
 * physics world. The queries that need the shape call Sync(true) first, so they see field edits at
 * once. OnEnable and OnDisable add the collider to that world and remove it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSpace.h"

#include <box2d/b2_distance.h>
#include <cmath>
#include <limits>

namespace engine {

namespace {
ColliderFrame FrameOf(const Transform& t) {
    ColliderFrame f;
    f.localToWorld = t.localToWorld();
    const glm::vec3 s = t.lossyScale();
    f.scale = {s.x, s.y};
    // The rotation, not the matrix, gives the angle: negative scales must not turn the shape.
    const glm::quat q = t.rotation();
    const glm::vec3 x = q * glm::vec3(1.0f, 0.0f, 0.0f);
    // Turned 60 degrees about y, the x axis projects to (0.5, 0) and still gives angle 0; only a
    // nearly vanished projection needs the other axis.
    if (x.x * x.x + x.y * x.y > 1e-8f) {
        f.angle = std::atan2(x.y, x.x);
    } else {
        // Turned edge-on about y: the y axis still tells the angle in the plane.
        const glm::vec3 y = q * glm::vec3(0.0f, 1.0f, 0.0f);
        // After a turn by angle a in the plane, the y axis is (-sin a, cos a), so negating its x
        // recovers a.
        f.angle = std::atan2(-y.x, y.y);
    }
    return f;
}
} // namespace

bool Collider2D::Sync(bool checkFields) {
    const Transform& t = transform();
    // Without checkFields, an edited offset or size stays unnoticed until the transform changes or
    // a call passes true.
    if (synced_ && t.version() == syncedVersion_ &&
        !(checkFields && (offset != syncedOffset_ || ShapeFieldsChanged()))) {
        return false;
    }
    const ColliderFrame frame = FrameOf(t);
    hasShape_ = BuildShape(frame);
    syncedOffset_ = offset;
    syncedVersion_ = t.version();
    syncedZ_ = frame.localToWorld[3].z;
    synced_ = true;
    if (hasShape_) {
        shape().ComputeAABB(&aabb_, WorldSpace(), 0);
    } else {
        const glm::vec2 c = frame.Point(offset);
        aabb_.lowerBound = aabb_.upperBound = b2Vec2(c.x, c.y);
    }
    // Comes last, so the world is told once the new shape state and box are in place.
    if (physics_) {
        physics_->OnRebuilt(*this);
    }
    return true;
}

Bounds Collider2D::bounds() const {
    const_cast<Collider2D*>(this)->Sync(true);
    const b2Vec2 c = aabb_.GetCenter();
    const b2Vec2 e = aabb_.GetExtents();
    return Bounds{{c.x, c.y, syncedZ_}, {e.x, e.y, 0.0f}};
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    if (!isActiveAndEnabled() || isDestroying()) {
        return false;
    }
    const_cast<Collider2D*>(this)->Sync(true);
    return hasShape_ && shape().TestPoint(WorldSpace(), b2Vec2(point.x, point.y));
}

float Collider2D::Distance(glm::vec2 point) const {
    if (!isActiveAndEnabled() || isDestroying()) {
        return std::numeric_limits<float>::infinity();
    }
    const_cast<Collider2D*>(this)->Sync(true);
    if (!hasShape_) {
        return std::numeric_limits<float>::infinity();
    }
    const b2Vec2 p(point.x, point.y);
    if (shape().TestPoint(WorldSpace(), p)) {
        return 0.0f;
    }
    b2DistanceInput input;
    input.proxyA.Set(&shape(), 0);
    input.proxyB.Set(&p, 1, 0.0f);
    input.transformA = WorldSpace();
    input.transformB = WorldSpace();
    // Takes the shape's own radius off the result: a circle of radius 1 whose centre is 3 away
    // gives 2.
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

bool Collider2D::inWorld() const {
    if (!physics_ || isDestroying()) {
        return false;
    }
    const_cast<Collider2D*>(this)->Sync(true);
    return hasShape_;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    PhysicsWorld* physics = physics_ ? physics_ : world().findService<PhysicsWorld>();
    if (!physics) {
        return nullptr; // bodies register with the physics world, so none exists yet
    }
    const std::uint64_t version = transform().version();
    // A null result is cached too, so a static collider searches again only after either number
    // changes.
    if (bodyGeneration_ != physics->bodyGeneration_ || bodyVersion_ != version) {
        body_.reset(physics->FindBody(gameObject()));
        bodyGeneration_ = physics->bodyGeneration_;
        bodyVersion_ = version;
    }
    return body_.get();
}

void Collider2D::OnEnable() {
    world().service<PhysicsWorld>().Add(*this);
}

void Collider2D::OnDisable() {
    if (physics_) {
        physics_->Remove(*this);
    }
}

namespace {
const bool registered = RegisterType<Collider2D, Component>("Collider2D", [](auto& t) {
    t.field("isTrigger", &Collider2D::isTrigger);
    t.field("offset", &Collider2D::offset);
});
} // namespace

} // namespace engine

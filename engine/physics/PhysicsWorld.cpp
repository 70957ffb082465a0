/*
 * Tracks enabled colliders and bodies, answers overlap and ray queries, and runs the physics step
 * once a frame. A scan calls Sync on the colliders, and OnRebuilt then stores a rebuilt collider's
 * box in the tree and queues the collider for the contact step. Queries scan first if something
 * may have changed, take candidates from the tree by box, and test the exact shapes. The moved_
 * and enlarged_ flags on a collider mirror its place in the lists of the same names, so flag and
 * list must change together. EarlyUpdate depends on its order: motion, scan, contacts,
 * notifications, presses.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSpace.h"

#include <algorithm>
#include <box2d/b2_circle_shape.h>
#include <cmath>

namespace engine {

namespace {
void SortByQueryOrder(std::vector<Collider2D*>& found) {
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->queryOrder() < b->queryOrder(); });
}

// Passes the tree's ray hits to a callable. The tree reports leaves whose box the segment meets,
// so the callable still has to test the shape. Returning 0 would end the walk, and a smaller
// fraction would shorten the segment and lose farther hits.
template <class F> struct TreeRay {
    const b2DynamicTree* tree;
    F* f;
    float RayCastCallback(const b2RayCastInput& input, int32 id) {
        (*f)(*static_cast<Collider2D*>(tree->GetUserData(id)));
        return input.maxFraction; // keep going: every hit is wanted, not the first
    }
};
} // namespace

PhysicsWorld::PhysicsWorld(World& world) : Subsystem(world) {}

PhysicsWorld::~PhysicsWorld() {
    // Objects go before services, so this is normally empty; never leave colliders pointing here.
    for (Collider2D* c : colliders_) {
        // The destructor body runs before the members are destroyed, so tree_ still exists while
        // the proxies are reset.
        c->proxy_.reset();
        c->physics_ = nullptr;
        c->moved_ = false;
        c->enlarged_ = false;
    }
    // Rigidbody2D::OnDisable checks physics_ before it calls RemoveBody, so a body that outlives
    // this service can still be disabled.
    for (Rigidbody2D* b : bodies_) {
        b->physics_ = nullptr;
    }
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.physics_ == this) {
        return;
    }
    // Given once and kept through Remove, so a collider that is disabled and enabled again keeps
    // its serial. Counting starts at 1 because 0 means none was given yet.
    if (collider.serial_ == 0) {
        collider.serial_ = ++nextSerial_;
    }
    collider.physics_ = this;
    collider.index_ = colliders_.size();
    colliders_.push_back(&collider);
    // Built at the next scan, so fields set right after AddComponent are already in.
    collider.synced_ = false;
    // Enabling a collider need not change a transform version, so the next SyncIfNeeded has to be
    // told to scan.
    scanNeeded_ = true;
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (collider.physics_ != this) {
        return;
    }
    // Out of the world first, so queries made by the exit handlers miss it.
    collider.proxy_.reset();
    // The last collider fills the gap, which avoids shifting the rest: removing index 1 of five
    // moves the one at index 4 to index 1 and updates its index_. When the collider is itself the
    // last, the two writes change nothing and pop_back removes it.
    Collider2D* last = colliders_.back();
    colliders_[collider.index_] = last;
    last->index_ = collider.index_;
    colliders_.pop_back();
    // The flag spares a search of the list when the collider is not queued. A queued one must be
    // erased, or the next contact step would receive a pointer to a collider that has left.
    if (collider.moved_) {
        std::erase(moved_, &collider);
        collider.moved_ = false;
    }
    if (collider.enlarged_) {
        std::erase(enlarged_, &collider);
        collider.enlarged_ = false;
    }
    collider.physics_ = nullptr;
    // Comes last because exit handlers may run here. By now the collider is out of the lists and
    // physics_ is null, so a nested Remove returns at once.
    contacts_.Remove(collider);
}

// Updates the tree, the extent and the contact queues after a collider was rebuilt. One without a
// usable shape leaves the tree but still goes into moved_, so the contact step hears of it as
// well.
void PhysicsWorld::OnRebuilt(Collider2D& collider) {
    ++rebuilds_;
    if (collider.hasShape_) {
        bool searchAgain = collider.proxy_.Place(tree_, collider.aabb_, &collider);
        // Re-parenting may put a collider onto another body without moving it: its partners change.
        const Rigidbody2D* body = collider.attachedRigidbody();
        if (body != collider.seenBody_) {
            collider.seenBody_ = body;
            searchAgain = true;
        }
        if (searchAgain && !collider.enlarged_) {
            collider.enlarged_ = true;
            enlarged_.push_back(&collider);
        }
        // The first box has to replace extent_ instead of being combined with it: combining a box
        // from 10 to 11 with the zero-initialised one would give 0 to 11.
        if (hasExtent_) {
            extent_.Combine(collider.aabb_);
        } else {
            extent_ = collider.aabb_;
            hasExtent_ = true;
        }
    } else {
        collider.proxy_.reset();
    }
    // A collider can be rebuilt several times between two contact steps, and the flag keeps it in
    // the list once.
    if (!collider.moved_) {
        collider.moved_ = true;
        moved_.push_back(&collider);
    }
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    bodies_.push_back(&body);
    // try_emplace leaves an existing entry alone, so the first body enabled on an object stays the
    // one FindBody returns. A later one waits in bodies_ until RemoveBody promotes it.
    bodyByObject_.try_emplace(&body.gameObject(), &body);
    body.seenType_ = body.bodyType;
    ++bodyGeneration_;
}

// The body leaves bodies_ first, so the search for a successor cannot find it again. std::erase
// keeps the order, so the successor is the one enabled earliest among those left. The new
// generation makes the next step a full one.
void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    std::erase(bodies_, &body);
    const GameObject* object = &body.gameObject();
    auto it = bodyByObject_.find(object);
    if (it != bodyByObject_.end() && it->second == &body) {
        bodyByObject_.erase(it);
        // Another enabled body on the same object takes over.
        for (Rigidbody2D* other : bodies_) {
            if (&other->gameObject() == object) {
                bodyByObject_.emplace(object, other);
                break;
            }
        }
    }
    ++bodyGeneration_;
}

// Walks from the object up through its parents and returns the nearest body. An entry whose body
// is being destroyed is passed over, so a body higher up can take its place.
Rigidbody2D* PhysicsWorld::FindBody(const GameObject& object) const {
    if (bodyByObject_.empty()) {
        return nullptr;
    }
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto it = bodyByObject_.find(o);
        if (it != bodyByObject_.end() && !it->second->isDestroying()) {
            return it->second;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::SyncIfNeeded() {
    // A transform anywhere changing is the only way a collider can move between scans.
    if (!scanNeeded_ && Transform::LatestVersion() == scannedVersion_) {
        return;
    }
    SyncAll();
}

void PhysicsWorld::SyncAll() {
    // The flag and the version are recorded before the loop, so a change made while colliders sync
    // still triggers another scan later.
    scanNeeded_ = false;
    scannedVersion_ = Transform::LatestVersion();
    for (Collider2D* c : colliders_) {
        c->Sync(true);
    }
}

void PhysicsWorld::SyncTransforms() {
    SyncAll();
}

// Emptying a list without clearing the flags would keep its colliders from being queued again.
void PhysicsWorld::ClearMoved() {
    for (Collider2D* c : moved_) {
        c->moved_ = false;
    }
    moved_.clear();
    for (Collider2D* c : enlarged_) {
        c->enlarged_ = false;
    }
    enlarged_.clear();
}

// ---------------------------------------------------------------- queries

namespace {
// Box2D's box tests pass for NaN, so bad input would reach every shape: refuse it up front.
bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
} // namespace

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask) {
    if (!Finite(center) || !std::isfinite(radius)) {
        return {};
    }
    SyncIfNeeded();
    // A negative radius is treated as 0, which makes the probe a single point.
    const float r = std::max(radius, 0.0f);
    b2CircleShape probe;
    probe.m_p.Set(center.x, center.y);
    probe.m_radius = r;
    // The box around the circle selects the candidates: centre (2, 3) with radius 0.5 gives (1.5,
    // 2.5) to (2.5, 3.5).
    b2AABB box;
    box.lowerBound.Set(center.x - r, center.y - r);
    box.upperBound.Set(center.x + r, center.y + r);
    std::vector<Collider2D*> found;
    ForEachInBox(box, [&](Collider2D& c) {
        // The tree's own boxes are fattened, so the collider's tight box is checked again before
        // the costlier shape test.
        if (c.isDestroying() || !mask.Contains(c.gameObject().layer()) || !b2TestOverlap(c.aabb_, box)) {
            return;
        }
        // Both shapes already hold world coordinates, so they share the same WorldSpace()
        // transform.
        if (b2TestOverlap(&probe, 0, &c.shape(), 0, WorldSpace(), WorldSpace())) {
            found.push_back(&c);
        }
    });
    // The tree visits its leaves in an order that depends on how it was built, so sorting is what
    // makes the result stable.
    SortByQueryOrder(found);
    return found;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(glm::vec2 point, LayerMask mask) {
    if (!Finite(point)) {
        return {};
    }
    SyncIfNeeded();
    const b2Vec2 p(point.x, point.y);
    b2AABB box;
    // A box of zero size is enough to find the leaves that contain the point.
    box.lowerBound = box.upperBound = p;
    std::vector<Collider2D*> found;
    ForEachInBox(box, [&](Collider2D& c) {
        if (!c.isDestroying() && mask.Contains(c.gameObject().layer()) &&
            c.shape().TestPoint(WorldSpace(), p)) {
            found.push_back(&c);
        }
    });
    SortByQueryOrder(found);
    return found;
}

Collider2D* PhysicsWorld::OverlapCircle(glm::vec2 center, float radius, LayerMask mask) {
    auto found = OverlapCircleAll(center, radius, mask);
    // The front is the first in query order, not the collider nearest to the centre.
    return found.empty() ? nullptr : found.front();
}

Collider2D* PhysicsWorld::OverlapPoint(glm::vec2 point, LayerMask mask) {
    auto found = OverlapPointAll(point, mask);
    return found.empty() ? nullptr : found.front();
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                   LayerMask mask) {
    SyncIfNeeded();
    std::vector<RaycastHit2D> hits;
    const float length = glm::length(direction);
    // The negated comparisons also refuse NaN, which would slip through length <= 0 or distance <
    // 0. An infinite distance is allowed. The sync has to come before this test because it may
    // place the first collider and set hasExtent_.
    if (!Finite(origin) || !(length > 0.0f) || !std::isfinite(length) || !(distance >= 0.0f) || !hasExtent_) {
        return hits;
    }
    const glm::vec2 dir = direction / length;
    // Box2D casts segments: an endless ray ends just past everything ever placed, which also keeps
    // fractions precise for long rays.
    float reach = 0.0f;
    // The farthest corner of the extent bounds the distance to everything inside it. With an
    // extent from (0, 0) to (3, 4) and the origin at (0, 0), reach is 5 and an endless ray becomes
    // a segment of length 6.
    for (const b2Vec2& corner :
         {extent_.lowerBound, extent_.upperBound, b2Vec2(extent_.lowerBound.x, extent_.upperBound.y),
          b2Vec2(extent_.upperBound.x, extent_.lowerBound.y)}) {
        reach = std::max(reach, glm::length(glm::vec2(corner.x, corner.y) - origin));
    }
    // Box2D needs a segment with some length, so a distance of 0 still casts 0.001 units. Hits
    // past the requested distance are dropped in visit.
    const float segment = std::max(std::min(distance, reach + 1.0f), 1e-3f);
    b2RayCastInput input;
    input.p1.Set(origin.x, origin.y);
    input.p2.Set(origin.x + dir.x * segment, origin.y + dir.y * segment);
    input.maxFraction = 1.0f;

    hits.reserve(16);
    auto visit = [&](Collider2D& c) {
        if (c.isDestroying() || !mask.Contains(c.gameObject().layer())) {
            return;
        }
        const b2Shape& shape = c.shape();
        // Box2D reports no hit when a ray starts inside a circle or polygon, so that case is
        // tested separately. The box comparison avoids most needless TestPoint calls.
        const bool originInBox = c.aabb_.lowerBound.x <= origin.x && origin.x <= c.aabb_.upperBound.x &&
                                 c.aabb_.lowerBound.y <= origin.y && origin.y <= c.aabb_.upperBound.y;
        if (originInBox && shape.TestPoint(WorldSpace(), input.p1)) {
            hits.push_back({&c, origin, 0.0f, -dir});
            return;
        }
        b2RayCastOutput out;
        if (shape.RayCast(&out, input, WorldSpace(), 0)) {
            // The fraction is relative to the segment, not to the requested distance: 0.25 on a
            // segment of length 6 is 1.5 units.
            const float d = out.fraction * segment;
            if (d <= distance) {
                hits.push_back({&c, origin + dir * d, d, {out.normal.x, out.normal.y}});
            }
        }
    };
    TreeRay<decltype(visit)> ray{&tree_, &visit};
    tree_.RayCast(&ray, input);
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        return a.collider->queryOrder() < b.collider->queryOrder();
    });
    return hits;
}

// Gathers and sorts every hit before taking the nearest, so it costs as much as RaycastAll.
std::optional<RaycastHit2D> PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                                  LayerMask mask) {
    auto hits = RaycastAll(origin, direction, distance, mask);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

// ---------------------------------------------------------------- frame

void PhysicsWorld::EarlyUpdate() {
    // With no game time passing the bodies stay put, but the scan, contacts and presses below
    // still run.
    const float dt = world().time().deltaTime();
    if (dt > 0.0f) {
        for (Rigidbody2D* b : bodies_) {
            b->Integrate(dt, gravity);
        }
    }
    // Bodies changing type or marked for destruction change which pairs count.
    for (Rigidbody2D* b : bodies_) {
        // seenDestroying_ lets a body's destruction count only once, not again in each frame until
        // it is gone.
        if (b->bodyType != b->seenType_ || (b->isDestroying() && !b->seenDestroying_)) {
            b->seenType_ = b->bodyType;
            b->seenDestroying_ = b->isDestroying();
            ++bodyGeneration_;
        }
    }
    // A full scan also picks up shape fields changed from code.
    SyncAll();
    // The generations start at 1 and 0, so the first step is always full. The value is stored
    // before Dispatch, so bodies added or removed by handlers make the next step full.
    const bool full = bodyGeneration_ != steppedBodyGeneration_;
    steppedBodyGeneration_ = bodyGeneration_;
    contacts_.Collect(*this, moved_, enlarged_, full);
    // Cleared before Dispatch, so colliders rebuilt by queries inside handlers are queued for the
    // next step and not wiped.
    ClearMoved();
    contacts_.Dispatch();
    press_.Update(world(), *this);
}

// OnRebuilt only ever grows the extent, and this is where it shrinks again. It uses the boxes from
// the last rebuild; colliders without a shape are skipped and join when they get one.
void PhysicsWorld::OnSceneUnloaded() {
    // Endless rays reach as far as the colliders that are left (those kept across loads).
    hasExtent_ = false;
    for (const Collider2D* c : colliders_) {
        if (!c->hasShape_) {
            continue;
        }
        if (hasExtent_) {
            extent_.Combine(c->aabb_);
        } else {
            extent_ = c->aabb_;
            hasExtent_ = true;
        }
    }
}

} // namespace engine

#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PointerPress.h"
#include "engine/physics/RaycastHit2D.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// The 2D physics of a world: the enabled colliders in a Box2D dynamic tree (the broad phase), shape
// queries, the bodies' motion, contact and trigger notifications, and presses on colliders.
//
// Box2D provides shapes, the tree, overlap tests and ray casts; there is no b2World and so no
// collision response, and contacts are found here for every pair with at least one moving body
// (a dynamic or kinematic one), whatever Box2D's own rules for kinematic and static bodies are.
//
// Queries may be called at any time, also from inside notifications, and see the scene as it is at
// the call: when any transform changed or a collider was enabled since the last look, they first
// rebuild the colliders whose transform version or shape fields changed. Triggers are found too;
// colliders being destroyed are not. Results are in a stable order: the order in which colliders
// were first enabled (Collider2D::queryOrder), which for a loaded scene is scene order. Pointers in
// results are valid for the rest of the frame; keep Handles across frames.
//
// EarlyUpdate, once a frame: bodies move by their velocities (game time), colliders sync, pairs
// are found, then enter/stay/exit are sent, then a press or release of finger 0 is handled.
class PhysicsWorld final : public Subsystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // Acceleration of dynamic bodies with a gravityScale other than 0 (units / s²).
    glm::vec2 gravity{0.0f, -9.81f};

    // Every collider overlapping the circle (edges touching count), in query order.
    std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask = {});
    // Every collider containing the point, in query order.
    std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, LayerMask mask = {});
    // The first of the above, or nullptr.
    Collider2D* OverlapCircle(glm::vec2 center, float radius, LayerMask mask = {});
    Collider2D* OverlapPoint(glm::vec2 point, LayerMask mask = {});
    // Every collider the ray meets within `distance`, nearest first (ties in query order). A ray
    // that starts inside a collider hits it at distance 0. A zero direction hits nothing.
    std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                         float distance = std::numeric_limits<float>::infinity(),
                                         LayerMask mask = {});
    std::optional<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction,
                                        float distance = std::numeric_limits<float>::infinity(),
                                        LayerMask mask = {});

    // Brings every collider in line with its transform and fields now (queries and the step do
    // this by themselves).
    void SyncTransforms();

    void EarlyUpdate() override;
    void OnSceneUnloaded() override;

    // For tests and benchmarks.
    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t contactCount() const { return contacts_.pairCount(); }
    std::size_t contactCandidateCount() const { return contacts_.candidateCount(); }
    // Colliders rebuilt since the world was created (each rebuild: one shape and one tree update).
    std::uint64_t rebuildCount() const { return rebuilds_; }
    // The object pressed by finger 0 and not released yet, or nullptr.
    GameObject* pressedObject() const { return press_.pressed(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class ContactTracker;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void OnRebuilt(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    Rigidbody2D* FindBody(const GameObject& object) const;

    // Syncs every collider unless nothing can have changed since the last scan.
    void SyncIfNeeded();
    void SyncAll();
    void ClearMoved();
    // Calls f(Collider2D&) for every collider in the world whose box overlaps `aabb` (no order).
    template <class F> void ForEachInBox(const b2AABB& aabb, F&& f) const;
    std::vector<Collider2D*> Filtered(std::vector<Collider2D*> found, LayerMask mask) const;

    b2DynamicTree tree_;
    std::vector<Collider2D*> colliders_; // enabled colliders, any order (each knows its index)
    std::vector<Collider2D*> moved_;     // rebuilt since the last contact step
    std::vector<Collider2D*> enlarged_;  // put into the tree anew since the last contact step
    std::vector<Rigidbody2D*> bodies_;   // enabled bodies, in enabling order
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyByObject_;
    std::uint64_t bodyGeneration_ = 1; // changes when bodies come, go or change type
    std::uint64_t steppedBodyGeneration_ = 0;
    std::uint64_t nextSerial_ = 0;
    std::uint64_t scannedVersion_ = 0;
    bool scanNeeded_ = true;
    std::uint64_t rebuilds_ = 0;
    // Grows to cover every collider ever placed; bounds rays of unlimited length.
    b2AABB extent_{};
    bool hasExtent_ = false;
    ContactTracker contacts_;
    PointerPress press_;
};

namespace detail {
// Adapts a callable to the callback shape b2DynamicTree::Query expects.
template <class F> struct TreeQuery {
    const b2DynamicTree* tree;
    F* f;
    bool QueryCallback(int32 id) {
        (*f)(*static_cast<Collider2D*>(tree->GetUserData(id)));
        return true;
    }
};
} // namespace detail

template <class F> void PhysicsWorld::ForEachInBox(const b2AABB& aabb, F&& f) const {
    detail::TreeQuery<std::remove_reference_t<F>> query{&tree_, &f};
    tree_.Query(&query, aabb);
}

} // namespace engine

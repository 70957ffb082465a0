#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <utility>

namespace engine {

// Owns one leaf of a Box2D dynamic tree (the broad phase of the physics world). Move-only; an empty
// proxy owns nothing. The tree must outlive the proxy: colliders leave the world before it goes.
class BroadPhaseProxy {
public:
    BroadPhaseProxy() = default;
    ~BroadPhaseProxy() { reset(); }
    BroadPhaseProxy(BroadPhaseProxy&& other) noexcept
        : tree_(std::exchange(other.tree_, nullptr)), id_(std::exchange(other.id_, b2_nullNode)),
          centre_(other.centre_) {}
    BroadPhaseProxy& operator=(BroadPhaseProxy&& other) noexcept {
        if (this != &other) {
            reset();
            tree_ = std::exchange(other.tree_, nullptr);
            id_ = std::exchange(other.id_, b2_nullNode);
            centre_ = other.centre_;
        }
        return *this;
    }
    BroadPhaseProxy(const BroadPhaseProxy&) = delete;
    BroadPhaseProxy& operator=(const BroadPhaseProxy&) = delete;

    bool empty() const { return tree_ == nullptr; }
    int id() const { return id_; }

    // Puts `aabb` into `tree` (or moves the existing leaf there). The tree keeps a box fattened by
    // a margin and stretched along the last move, so small moves cost nothing. True when the leaf
    // was inserted anew (its fat box changed).
    bool Place(b2DynamicTree& tree, const b2AABB& aabb, void* userData) {
        const b2Vec2 centre = aabb.GetCenter();
        if (tree_ != &tree) {
            reset();
            tree_ = &tree;
            id_ = tree.CreateProxy(aabb, userData);
            centre_ = centre;
            return true;
        }
        // Box2D stretches the fat box by four times the move; a jump (a drop, a snap to a point)
        // would leave a huge box behind that pairs with everything, so only small moves count.
        b2Vec2 displacement = centre - centre_;
        centre_ = centre;
        if (displacement.LengthSquared() > kMaxPredictedMove * kMaxPredictedMove) {
            displacement.SetZero();
        }
        return tree.MoveProxy(id_, aabb, displacement);
    }

    void reset() {
        if (tree_) {
            tree_->DestroyProxy(id_);
            tree_ = nullptr;
            id_ = b2_nullNode;
        }
    }

private:
    static constexpr float kMaxPredictedMove = 0.1f; // world units per placement

    b2DynamicTree* tree_ = nullptr;
    int id_ = b2_nullNode;
    b2Vec2 centre_{0.0f, 0.0f}; // of the box placed last
};

} // namespace engine

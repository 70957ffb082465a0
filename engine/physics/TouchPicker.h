#pragma once

#include "engine/core/Math.h"

#include <glm/glm.hpp>
#include <type_traits>

namespace engine {

class Camera;
class Collider2D;
class GameObject;
class Renderer;
class World;

// Which collider a finger means. A young child's finger covers far more than a point and lands a
// little off, so every touch target is reached across at least kMinTouchOfScreenHeight of the
// screen's height (48 pixels of 720): a collider narrower or lower than that is also reached within
// its box grown on every side by half the difference, a square of at least the minimum around a
// coin. Nothing drawn changes.
//
// Among the targets a finger reaches, the one drawn under the finger wins, the front-most if several
// are (a tall character box does not take a touch on the apple drawn beside its head; the food wins
// over the plate it lies on). When none is drawn under the finger, the nearest wins, then the one
// drawn in front. "In front" compares sorting layer, then sorting order; where both are equal the
// first in query order wins.
//
// A collider's own drawing is every active renderer on its object and below it, except below
// descendants that carry an enabled collider of their own: the food on a plate is the food's
// drawing, not the plate's. "Drawn under the finger" is tested on the pictures' opaque texels
// (SpriteHitMasks), not on their rectangles.
class TouchPicker {
public:
    static constexpr float kMinTouchOfScreenHeight = 48.0f / 720.0f;

    // Edge length of the smallest touch target in world units, for what `camera` shows.
    static float MinTouchSize(const Camera& camera);
    // How far beyond its shape `collider` is reached: half of what its box lacks of the minimum,
    // in either direction, or 0.
    static float Reach(const Collider2D& collider, float minTouchSize);
    // The same rule for a box a behaviour tests touches against itself: the box grown by its reach.
    static Bounds Reached(const Bounds& box, float minTouchSize);
    // The front-most renderer of the collider's own drawing that draws at `point`, or nullptr.
    static const Renderer* DrawnAt(World& world, const Collider2D& collider, glm::vec2 point);

    // Whether a finger may take the object: one of its enabled behaviours is a touch target
    // (Behaviour::isTouchTarget: it answers a press, or it is an item).
    static bool IsTouchTarget(const GameObject& object);
    // The touch target a finger at a screen point means, through the main camera; nullptr without a
    // camera or when the finger reaches none. What the presses on colliders and the item pick share.
    static Collider2D* PickTouchTarget(World& world, glm::vec2 screen);

    // The collider a finger at world point `at` means among those `isTarget` accepts, or nullptr.
    // `isTarget` is called as isTarget(const Collider2D&) -> bool.
    template <class IsTarget>
    static Collider2D* Pick(World& world, glm::vec2 at, float minTouchSize, IsTarget&& isTarget);

private:
    struct Candidate {
        Collider2D* collider = nullptr;
        const Renderer* drawn = nullptr; // front-most own renderer drawn at the point
        const Renderer* front = nullptr; // front-most own renderer at all
        float distance = 0.0f;
    };
    static Collider2D* Best(World& world, glm::vec2 at, float minTouchSize, void* context,
                            bool (*accept)(void* context, const Collider2D& collider));
    static bool Beats(const Candidate& a, const Candidate& b);
};

template <class IsTarget>
Collider2D* TouchPicker::Pick(World& world, glm::vec2 at, float minTouchSize, IsTarget&& isTarget) {
    using Fn = std::remove_reference_t<IsTarget>;
    return Best(
        world, at, minTouchSize, const_cast<void*>(static_cast<const void*>(&isTarget)),
        [](void* context, const Collider2D& collider) { return (*static_cast<Fn*>(context))(collider); });
}

} // namespace engine

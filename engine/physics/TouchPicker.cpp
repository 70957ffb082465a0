#include "engine/physics/TouchPicker.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteHitMasks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Distances closer than this count as equal (float noise between two boxes touching the finger).
constexpr float kSameDistance = 1e-4f;

bool HasOwnCollider(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (const auto* collider = dynamic_cast<const Collider2D*>(c.get());
            collider && collider->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Calls f(const Renderer&) for every active renderer of the object's own drawing.
template <class F> void ForEachOwnRenderer(const GameObject& object, F&& f) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (const auto& c : object.components()) {
        if (const auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->isActiveAndEnabled()) {
            f(*r);
        }
    }
    for (int i = 0; i < object.childCount(); ++i) {
        const GameObject& child = *object.child(i);
        if (child.activeInHierarchy() && !HasOwnCollider(child)) {
            ForEachOwnRenderer(child, f);
        }
    }
}

// By sorting layer, then order; equal ones are a tie, which the earlier candidate keeps.
bool InFront(const Renderer* a, const Renderer* b) {
    if (!a) {
        return false;
    }
    if (!b) {
        return true;
    }
    const int la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
    return la != lb ? la > lb : a->sortingOrder > b->sortingOrder;
}
} // namespace

bool TouchPicker::IsTouchTarget(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (const auto* b = dynamic_cast<const Behaviour*>(c.get());
            b && b->isActiveAndEnabled() && !b->isDestroying() && b->isTouchTarget()) {
            return true;
        }
    }
    return false;
}

Collider2D* TouchPicker::PickTouchTarget(World& world, glm::vec2 screen) {
    const Camera* camera = world.mainCamera();
    if (!camera) {
        return nullptr;
    }
    const glm::vec3 at = camera->ScreenToWorldPoint(glm::vec3(screen, 0.0f));
    return Pick(world, {at.x, at.y}, MinTouchSize(*camera),
                [](const Collider2D& c) { return IsTouchTarget(c.gameObject()); });
}

float TouchPicker::MinTouchSize(const Camera& camera) {
    return 2.0f * camera.orthographicSize * kMinTouchOfScreenHeight;
}

namespace {
float ReachOf(const Bounds& box, float minTouchSize) {
    const glm::vec3 size = box.size();
    return std::max(0.0f, (minTouchSize - std::min(size.x, size.y)) * 0.5f);
}
} // namespace

float TouchPicker::Reach(const Collider2D& collider, float minTouchSize) {
    return ReachOf(collider.bounds(), minTouchSize);
}

Bounds TouchPicker::Reached(const Bounds& box, float minTouchSize) {
    const float r = ReachOf(box, minTouchSize);
    return {box.center, box.extents + glm::vec3(r, r, 0.0f)};
}

const Renderer* TouchPicker::DrawnAt(World& world, const Collider2D& collider, glm::vec2 point) {
    SpriteHitMasks& masks = world.service<SpriteHitMasks>();
    const Renderer* best = nullptr;
    ForEachOwnRenderer(collider.gameObject(), [&](const Renderer& r) {
        if (InFront(&r, best) && r.bounds().Contains(glm::vec3(point, 0.0f)) && masks.Draws(r, point)) {
            best = &r;
        }
    });
    return best;
}

bool TouchPicker::Beats(const Candidate& a, const Candidate& b) {
    if ((a.drawn != nullptr) != (b.drawn != nullptr)) {
        return a.drawn != nullptr;
    }
    if (a.drawn) {
        return InFront(a.drawn, b.drawn);
    }
    if (std::abs(a.distance - b.distance) > kSameDistance) {
        return a.distance < b.distance;
    }
    return InFront(a.front, b.front);
}

Collider2D* TouchPicker::Best(World& world, glm::vec2 at, float minTouchSize, void* context,
                              bool (*accept)(void* context, const Collider2D& collider)) {
    auto& physics = world.service<PhysicsWorld>();
    Candidate best;
    // The grown boxes reach at most half the minimum beyond a shape, a corner at most √2 times that.
    for (Collider2D* c : physics.OverlapCircleAll(at, minTouchSize * 0.5f * std::numbers::sqrt2_v<float>)) {
        if (!accept(context, *c)) {
            continue;
        }
        // Reached within its box grown by its reach (a square reach, so that a coin is a whole
        // square of the minimum size to the finger); nearest by the distance to its shape.
        if (!Reached(c->bounds(), minTouchSize).Contains(glm::vec3(at, 0.0f))) {
            continue;
        }
        Candidate candidate;
        candidate.collider = c;
        candidate.distance = c->Distance(at);
        candidate.drawn = DrawnAt(world, *c, at);
        if (!candidate.drawn) {
            ForEachOwnRenderer(c->gameObject(), [&](const Renderer& r) {
                if (InFront(&r, candidate.front)) {
                    candidate.front = &r;
                }
            });
        }
        if (!best.collider || Beats(candidate, best)) {
            best = candidate;
        }
    }
    return best.collider;
}

} // namespace engine

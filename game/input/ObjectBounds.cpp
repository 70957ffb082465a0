/*
 * Answers box questions about an object through its 2D collider and switches its animator, with a
 * fallback for objects that lack either component.
 */
#include "game/input/ObjectBounds.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

engine::Bounds ColliderBounds(const engine::GameObject& object) {
    if (const auto* collider = object.GetComponent<engine::Collider2D>()) {
        return collider->bounds();
    }
    return engine::Bounds{object.transform().position(), glm::vec3{0.0f}};
}

bool Overlaps(const engine::GameObject& a, const engine::GameObject& b) {
    const engine::Bounds p = ColliderBounds(a);
    const engine::Bounds q = ColliderBounds(b);
    // The comparisons include equality, so boxes that share just an edge overlap. Only x and y
    // count; objects at different z can still meet.
    return p.min().x <= q.max().x && q.min().x <= p.max().x && p.min().y <= q.max().y &&
           q.min().y <= p.max().y;
}

void SetAnimatorEnabled(engine::GameObject* object, bool on) {
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr) {
        animator->setEnabled(on);
    }
}

} // namespace game

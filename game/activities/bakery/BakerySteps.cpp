#include "game/activities/bakery/BakerySteps.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ProjectSettings.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/input/PlacingObjectData.h"

namespace game {

bool BakeryIsGuided(engine::World& world) {
    return ActivityKeyValue(world, scenes::kCakeBakery) == 0;
}

engine::Bounds ColliderBounds(const engine::GameObject& object) {
    if (const auto* collider = object.GetComponent<engine::Collider2D>()) {
        return collider->bounds();
    }
    return {object.transform().position(), glm::vec3{0.0f}};
}

bool Overlaps(const engine::GameObject& a, const engine::GameObject& b) {
    const engine::Bounds p = ColliderBounds(a);
    const engine::Bounds q = ColliderBounds(b);
    const glm::vec3 lo = glm::max(p.min(), q.min());
    const glm::vec3 hi = glm::min(p.max(), q.max());
    return lo.x <= hi.x && lo.y <= hi.y;
}

void SetAnimatorEnabled(engine::GameObject* object, bool on) {
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr) {
        animator->setEnabled(on);
    }
}

void PutSpritesOnLayer(engine::GameObject& object, const std::string& layer) {
    for (engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingLayerName = layer;
    }
}

void SetSpriteColor(engine::GameObject* object, const engine::Color& color) {
    if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->color = color;
    }
}

void SetPlacingAreasEnabled(engine::GameObject& object, bool on) {
    for (PlacingObjectData* area : object.GetComponentsInChildren<PlacingObjectData>(true)) {
        area->setEnabled(on);
    }
}

} // namespace game

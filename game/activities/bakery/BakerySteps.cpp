/*
 * Lets the bakery's scripts ask whether the activity is still guided and change the layer, colour
 * or placing areas of a prop, by looking the components up at each call and keeping no state.
 */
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

void PutSpritesOnLayer(engine::GameObject& object, const std::string& layer) {
    for (engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingLayerName = layer;
    }
}

void SetSpriteColor(engine::GameObject* object, const engine::Color& color) {
    // A null object and one without a renderer end alike here, so callers can pass an unchecked
    // child lookup.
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

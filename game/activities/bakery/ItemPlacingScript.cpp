/*
 * Handles an item arriving at this area in free play, then watches until it is gone. OnPlaced
 * opens the lid area, closes this area's own collider and sets objectPlaced; from then on Update
 * looks at the placing point each tick and closes the lid area once the point is empty. A cake is
 * also locked and has its icing hidden.
 */
#include "game/activities/bakery/ItemPlacingScript.h"

#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "game/activities/bakery/BakerySteps.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/Interactable.h"
#include "game/input/PlacingObjectData.h"

namespace game {

void ItemPlacingScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnPlaced(point); });
}

void ItemPlacingScript::OnDisable() {
    placed_.Unsubscribe();
}

void ItemPlacingScript::OnPlaced(engine::GameObject* point) {
    if (BakeryIsGuided(world())) {
        return;
    }
    engine::GameObject* item = PlacedItem(point);
    if (!item) {
        return;
    }
    if (item->tag() == "cake") {
        // The cake carries its decorations as children, so each Interactable found under it is
        // locked, not just the cake's own.
        for (Interactable* part : item->GetComponentsInChildren<Interactable>(true)) {
            part->isAllowToDrag = false;
        }
        // The icing is not seen through the box's front.
        for (engine::SpriteRenderer* sprite : item->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (sprite->gameObject().tag() == "cakeIcing") {
                sprite->color = {1.0f, 1.0f, 1.0f, 0.0f};
            }
        }
        SetColliderEnabled(trayObject.get(), false);
    }
    SetColliderEnabled(lidArea.get(), true);
    SetColliderEnabled(&gameObject(), false);
    objectPlaced = true;
}

void ItemPlacingScript::Update() {
    if (!objectPlaced) {
        return;
    }
    const auto* area = GetComponent<PlacingObjectData>();
    // The first listed point wins, and child 0 serves only when the list is missing or empty. If
    // neither gives a point, nothing changes and the watch goes on.
    engine::GameObject* point = area && !area->arrayOfPoints.empty() ? area->arrayOfPoints[0].get()
                                : gameObject().childCount() > 0      ? gameObject().child(0)
                                                                     : nullptr;
    if (point && point->childCount() == 0) {
        // Ends the watch, so the lid area is closed once per placed item and not on every tick.
        objectPlaced = false;
        SetColliderEnabled(lidArea.get(), false);
    }
}

namespace {
const bool registered =
    engine::RegisterType<ItemPlacingScript, engine::Behaviour>("ItemPlacingScript", [](auto& t) {
        t.field("trayObject", &ItemPlacingScript::trayObject);
        t.field("lidArea", &ItemPlacingScript::lidArea);
        t.field("objectPlaced", &ItemPlacingScript::objectPlaced);
    });
} // namespace

} // namespace game

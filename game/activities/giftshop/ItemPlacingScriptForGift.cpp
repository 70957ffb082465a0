/*
 * Handles a gift landing in the box and opens the way for the lid. OnPlaced takes the gift in
 * either mode, and during the activity also records and celebrates the step. It then sets
 * objectPlaced, which has Update watch for the gift leaving so that the lid's place can be closed
 * again.
 */
#include "game/activities/giftshop/ItemPlacingScriptForGift.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/activities/giftshop/GiftHints.h"
#include "game/activities/giftshop/GiftScript.h"
#include "game/activities/giftshop/IndicatorHandler.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/Interactable.h"
#include "game/input/PlacingObjectData.h"

namespace game {

void ItemPlacingScriptForGift::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnPlaced(point); });
}

void ItemPlacingScriptForGift::OnDisable() {
    placed_.Unsubscribe();
}

// Swaps which place is open: the lid's collider goes on and this one goes off. The lid's place is
// opened before a lid already lying there is announced again.
void ItemPlacingScriptForGift::TakeGift(engine::GameObject* gift) {
    SetColliderEnabled(lidArea.get(), true);
    SetColliderEnabled(&gameObject(), false); // one gift a box
    SetDraggable(gift, false);
    RetellLidOnTop();
}

void ItemPlacingScriptForGift::OnPlaced(engine::GameObject* point) {
    engine::GameObject* gift = PlacedItem(point);
    if (!GiftScript::IsGuided(world())) {
        TakeGift(gift);
    } else {
        GiftScript* controller = GiftScript::instance.get();
        // The step counts once during the activity; a later placing returns before TakeGift,
        // leaving the colliders and objectPlaced as they are.
        if (controller && controller->taskCompleteForGiftPutting) {
            return;
        }
        if (controller) {
            controller->taskCompleteForGiftPutting = true;
        }
        if (IndicatorHandler::instance) {
            HideHint(IndicatorHandler::instance->indicator.get());
        }
        TakeGift(gift);
        if (controller) {
            controller->TaskComplete(gift);
        }
    }
    objectPlaced = true;
}

// A lid may already be at its place when the gift goes in. Replaying the placed event for it lets
// the lid's listeners respond now, without the player having to lift it and put it down again.
void ItemPlacingScriptForGift::RetellLidOnTop() {
    auto* lidPlace = lidArea ? lidArea->GetComponent<PlacingObjectData>() : nullptr;
    if (!lidPlace || lidPlace->arrayOfPoints.empty()) {
        return;
    }
    engine::GameObject* point = lidPlace->arrayOfPoints.front().get();
    engine::GameObject* lid = PlacedItem(point);
    if (lid && lid->GetComponent<Interactable>()) {
        lidPlace->PlayObjectPlacedEvent(point);
    }
}

void ItemPlacingScriptForGift::Update() {
    if (!objectPlaced) {
        return;
    }
    // The gift is looked for under this object's first child.
    engine::GameObject* point = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
    if (!PlacedItem(point)) {
        // Cleared so that the lid's place is closed once for each gift that leaves, not in every
        // frame after it.
        objectPlaced = false;
        SetColliderEnabled(lidArea.get(), false);
    }
}

namespace {
const bool registered = engine::RegisterType<ItemPlacingScriptForGift, engine::Behaviour>(
    "ItemPlacingScriptForGift", [](auto& t) {
        t.field("lidArea", &ItemPlacingScriptForGift::lidArea);
        t.field("objectPlaced", &ItemPlacingScriptForGift::objectPlaced);
    });
} // namespace

} // namespace game

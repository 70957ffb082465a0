/*
 * Counts an item dropped into a slot of the wrapper towards the bouquet. The placed event leads to
 * OnPlaced, which sets a flag shared with BouquetMakingScript and then has the table judge both
 * flags.
 */
#include "game/activities/giftshop/BouquetCheck.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/activities/giftshop/BouquetMakingScript.h"
#include "game/activities/giftshop/GiftScript.h"
#include "game/activities/shop/ShopItems.h"

namespace game {

void BouquetCheck::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnPlaced(point); });
}

void BouquetCheck::OnDisable() {
    placed_.Unsubscribe();
}

void BouquetCheck::OnPlaced(engine::GameObject* point) {
    engine::GameObject* item = PlacedItem(point);
    if (!item || !GiftScript::IsGuided(world())) {
        return;
    }
    if (item->CompareTag("ribbon")) {
        BouquetMakingScript::ribbonAttached = true;
    } else if (item->CompareTag("flower")) {
        BouquetMakingScript::flowerAttached = true;
    }
    // The flag has to be set before this call, since CheckForBouquet returns at once unless both
    // are true.
    if (auto* table = tableTop ? tableTop->GetComponent<BouquetMakingScript>() : nullptr) {
        table->CheckForBouquet();
    }
    // Reached for an item of either tag or none, so during the activity each item put here is
    // held.
    SetDraggable(item, false);
}

namespace {
const bool registered = engine::RegisterType<BouquetCheck, engine::Behaviour>(
    "BouquetCheck", [](auto& t) { t.field("tableTop", &BouquetCheck::tableTop); });
} // namespace

} // namespace game

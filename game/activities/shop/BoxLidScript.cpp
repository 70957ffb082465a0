/*
 * Ties the lid's placed event to closing the cake box: the subscription lasts from enable to
 * disable, and each event passes a check of the bakery's activity key before any object changes.
 */
#include "game/activities/shop/BoxLidScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/ProjectSettings.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/activities/shop/ShopItems.h"

namespace game {

void BoxLidScript::OnEnable() {
    // The callback captures this raw pointer, so OnDisable has to end the subscription.
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnPlaced(point); });
}

void BoxLidScript::OnDisable() {
    placed_.Unsubscribe();
}

void BoxLidScript::OnPlaced(engine::GameObject* point) {
    // Only a key value of exactly 1 goes on; with 0 or 2 the box stays as it was.
    if (ActivityKeyValue(world(), scenes::kCakeBakery) != 1) {
        return;
    }
    LockBoxContents(boxObject.get(), PlacedItem(point));
    if (ribbon) {
        ribbon->SetActive(true);
    }
    if (money) {
        money->SetActive(true);
    }
    SetColliderEnabled(cashRegister.get(), true);
}

namespace {
const bool registered = engine::RegisterType<BoxLidScript, engine::Behaviour>("BoxLidScript", [](auto& t) {
    t.field("boxObject", &BoxLidScript::boxObject);
    t.field("ribbon", &BoxLidScript::ribbon);
    t.field("money", &BoxLidScript::money);
    t.field("cashRegister", &BoxLidScript::cashRegister);
});
} // namespace

} // namespace game

/*
 * While enabled, listens for items being placed and reacts only to the cake whose name equals the
 * one chosen in the book. That cake is locked, its second child's collider opens, and its own
 * progress check runs last.
 */
#include "game/activities/bakery/CakeOnTableScript.h"

#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"
#include "game/activities/bakery/CheckCake.h"
#include "game/activities/shop/ShopItems.h"
#include "game/state/GameManager.h"

namespace game {

void CakeOnTableScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnPlaced(point); });
}

void CakeOnTableScript::OnDisable() {
    placed_.Unsubscribe();
}

void CakeOnTableScript::OnPlaced(engine::GameObject* point) {
    engine::Log::Info(GameManager::cakeChoosen);
    engine::GameObject* cake = PlacedItem(point);
    if (!cake || cake->name() != GameManager::cakeChoosen) {
        return;
    }
    // Must come before the check below, which sets dragging again from the cake's steps: a
    // finished cake ends up draggable, an unfinished one stays locked.
    SetDraggable(cake, false);
    if (cake->childCount() > 1) {
        SetColliderEnabled(cake->child(1), true);
    }
    if (auto* check = cake->GetComponent<CheckCake>()) {
        check->CheckCakeProcess();
    }
}

namespace {
const bool registered =
    engine::RegisterType<CakeOnTableScript, engine::Behaviour>("CakeOnTableScript", [](auto&) {});
} // namespace

} // namespace game

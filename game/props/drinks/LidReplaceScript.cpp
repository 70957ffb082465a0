/*
 * The placed event closes the bottle by clearing GameManager::pourDrink and lidOff, and Update
 * then watches the point each frame and sets both again once it is empty. The member `lidOn` is
 * the latch between the two, so the flags are written once per removal and not on every frame.
 */
#include "game/props/drinks/LidReplaceScript.h"

#include "engine/core/Reflection.h"
#include "game/input/PlacingObjectData.h"
#include "game/state/GameManager.h"

namespace game {

void LidReplaceScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnObjectPlaced(point); });
}

void LidReplaceScript::OnDisable() {
    placed_.Unsubscribe();
}

void LidReplaceScript::OnObjectPlaced(engine::GameObject*) {
    GameManager::pourDrink = false;
    GameManager::lidOff = false;
    lidOn = true;
}

void LidReplaceScript::Update() {
    if (!lidOn || gameObject().childCount() == 0) {
        return;
    }
    // Removal raises no event here; an empty first child is the sign that the cap has left.
    if (gameObject().child(0)->childCount() == 0) {
        GameManager::lidOff = true;
        GameManager::pourDrink = true;
        lidOn = false;
    }
}

namespace {
const bool registered = engine::RegisterType<LidReplaceScript, engine::Behaviour>(
    "LidReplaceScript", [](auto& t) { t.field("lidOn", &LidReplaceScript::lidOn); });
} // namespace

} // namespace game

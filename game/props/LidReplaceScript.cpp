/*
 * Keeps the shared flags GameManager::pourDrink and GameManager::lidOff in step with whether
 * something sits on this object's first child. A placement reported by the PlacingObjectData
 * beside it clears both flags and sets lidOn; Update then watches that child until it is empty and
 * sets both flags again.
 */
#include "game/props/LidReplaceScript.h"

#include "engine/core/Reflection.h"
#include "game/input/PlacingObjectData.h"
#include "game/shell/GameManager.h"

namespace game {

namespace {
constexpr int kPlacedHandler = 1;
} // namespace

void LidReplaceScript::OnEnable() {
    area_ = GetComponent<PlacingObjectData>();
    if (!area_) {
        return;
    }
    // The callback holds a handle and tests it, so a call arriving after this script is gone does
    // nothing.
    engine::Handle<LidReplaceScript> self(this);
    area_->OnObjectPlaced.Add(this, kPlacedHandler, [self](engine::GameObject* point) {
        if (self) {
            self->OnObjectPlaced(point);
        }
    });
}

void LidReplaceScript::OnDisable() {
    if (area_) {
        area_->OnObjectPlaced.Remove(this, kPlacedHandler);
    }
    area_.reset();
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
    if (gameObject().child(0)->childCount() == 0) {
        GameManager::lidOff = true;
        GameManager::pourDrink = true;
        // Clearing lidOn makes the removal count once per placement, not on every later frame.
        lidOn = false;
    }
}

namespace {
const bool registered = engine::RegisterType<LidReplaceScript, engine::Behaviour>(
    "LidReplaceScript", [](auto& t) { t.field("lidOn", &LidReplaceScript::lidOn); });
} // namespace

} // namespace game

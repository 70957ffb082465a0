/*
 * Translates whether a cap sits under this area's first child into the lipstick's lidOff flag. The
 * placed event closes the lid, and Update watches the point and opens the lid once it is empty.
 */
#include "game/characters/CapPlacementScript.h"

#include "engine/core/Reflection.h"
#include "game/characters/LipstickHandler.h"
#include "game/input/PlacingObjectData.h"

namespace game {

void CapPlacementScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnObjectPlaced(point); });
}

void CapPlacementScript::OnDisable() {
    placed_.Unsubscribe();
}

void CapPlacementScript::SetLidOff(bool off) {
    if (!lipstickObject) {
        return;
    }
    if (auto* lipstick = lipstickObject->GetComponent<LipstickHandler>()) {
        lipstick->lidOff = off;
    }
}

void CapPlacementScript::OnObjectPlaced(engine::GameObject*) {
    SetLidOff(false);
    checkLid = true;
}

void CapPlacementScript::Update() {
    // checkLid makes the opening happen once: the emptied point clears it and the next placement
    // arms it again.
    if (!checkLid || gameObject().childCount() == 0) {
        return;
    }
    if (gameObject().child(0)->childCount() == 0) {
        checkLid = false;
        SetLidOff(true);
    }
}

namespace {
const bool registered =
    engine::RegisterType<CapPlacementScript, engine::Behaviour>("CapPlacementScript", [](auto& t) {
        t.field("lipstickObject", &CapPlacementScript::lipstickObject);
        t.field("checkLid", &CapPlacementScript::checkLid);
    });
} // namespace

} // namespace game

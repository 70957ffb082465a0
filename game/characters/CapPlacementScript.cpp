#include "game/characters/CapPlacementScript.h"

#include "engine/core/Reflection.h"
#include "game/characters/LipstickHandler.h"
#include "game/input/PlacingObjectData.h"

namespace game {

namespace {
constexpr int kPlacedHandler = 1;
} // namespace

void CapPlacementScript::OnEnable() {
    area_ = GetComponent<PlacingObjectData>();
    if (!area_) {
        return;
    }
    engine::Handle<CapPlacementScript> self(this);
    area_->OnObjectPlaced.Add(this, kPlacedHandler, [self](engine::GameObject* point) {
        if (self) {
            self->OnObjectPlaced(point);
        }
    });
}

void CapPlacementScript::OnDisable() {
    if (area_) {
        area_->OnObjectPlaced.Remove(this, kPlacedHandler);
    }
    area_.reset();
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

/*
 * Reacts when something is placed on the PlacingObjectData beside this script: the first child of
 * the reported point is taken as the glass, and the lever on waterType decides whether it fills.
 * The subscription lasts from OnEnable to OnDisable, which removes it by the same owner and
 * handler number.
 */
#include "game/props/WaterPouringScript.h"

#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"
#include "game/input/PlacingObjectData.h"
#include "game/props/DispenserLeverScript.h"
#include "game/props/FillGlassScript.h"

namespace game {

namespace {
constexpr int kPlacedHandler = 1;
} // namespace

void WaterPouringScript::OnEnable() {
    area_ = GetComponent<PlacingObjectData>();
    if (!area_) {
        return;
    }
    engine::Handle<WaterPouringScript> self(this);
    area_->OnObjectPlaced.Add(this, kPlacedHandler, [self](engine::GameObject* point) {
        if (self) {
            self->FillGlass(point);
        }
    });
}

void WaterPouringScript::OnDisable() {
    if (area_) {
        area_->OnObjectPlaced.Remove(this, kPlacedHandler);
    }
    area_.reset();
}

void WaterPouringScript::FillGlass(engine::GameObject* point) {
    if (!point || point->childCount() == 0) {
        return;
    }
    engine::GameObject* glassObject = point->child(0);
    engine::Log::Info(glassObject->name());
    auto* glass = glassObject->GetComponent<FillGlassScript>();
    auto* lever = waterType ? waterType->GetComponent<DispenserLeverScript>() : nullptr;
    if (!glass || !lever) {
        engine::Log::Warning("WaterPouringScript::FillGlass(): no glass script or no lever");
        return;
    }
    // Runs for either lever position, and before isGlassFull is read.
    glass->StartUp();
    // Three outcomes: a closed lever calls DonotFillGlassWithLiquid even for a full glass, an open
    // one fills a glass that is not full, and an open one with a full glass makes no further call.
    if (!lever->isOpen) {
        glass->DonotFillGlassWithLiquid();
    } else if (!glass->isGlassFull) {
        glass->FillGlassWithLiquid();
    }
}

namespace {
const bool registered = engine::RegisterType<WaterPouringScript, engine::Behaviour>(
    "WaterPouringScript", [](auto& t) { t.field("waterType", &WaterPouringScript::waterType); });
} // namespace

} // namespace game

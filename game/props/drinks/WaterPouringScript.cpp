/*
 * Links a glass under a tap to the dispenser's lever. The placed event enters FillGlass, which
 * starts or stops the glass's own filling, and `filling_` remembers a started glass so that Update
 * can stop it when it is taken away. Update also sets the running water from the lever and the
 * glass on each frame, whether or not a glass is being watched.
 */
#include "game/props/drinks/WaterPouringScript.h"

#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"
#include "game/input/PlacingObjectData.h"
#include "game/props/drinks/DispenserLeverScript.h"
#include "game/props/drinks/FillGlassScript.h"

namespace game {

void WaterPouringScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { FillGlass(point); });
}

void WaterPouringScript::OnDisable() {
    placed_.Unsubscribe();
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
    // This has to come before isGlassFull is read below, since the glass may not have loaded its
    // stored state yet.
    glass->StartUp();
    if (!lever->isOpen) {
        glass->DonotFillGlassWithLiquid();
        filling_.reset();
    } else if (!glass->isGlassFull) {
        // A full glass under an open lever reaches neither branch, so it is not started again.
        glass->FillGlassWithLiquid();
        filling_ = glass;
    }
}

void WaterPouringScript::ShowRunningWater() {
    const auto* lever = waterType ? waterType->GetComponent<DispenserLeverScript>() : nullptr;
    if (!runningWater || !lever) {
        return;
    }
    engine::GameObject* point = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
    const auto* glass =
        point && point->childCount() > 0 ? point->child(0)->GetComponent<FillGlassScript>() : nullptr;
    // An open lever with no glass or a partly filled one gives true; an open lever over a full
    // glass gives false, and so does a closed lever.
    const bool running = lever->isOpen && !(glass && glass->isGlassFull);
    if (runningWater->activeSelf() != running) {
        runningWater->SetActive(running);
    }
}

void WaterPouringScript::Update() {
    // Called before the early return, because the water must follow the lever even when no glass
    // is filling.
    ShowRunningWater();
    FillGlassScript* glass = filling_.get();
    if (!glass) {
        return;
    }
    engine::GameObject* point = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
    // Only a direct child of the point counts as under the tap, so a glass that gets another
    // parent is treated as picked up.
    const bool underTap = point && glass->gameObject().parent() == point;
    if (glass->isGlassFull || !underTap) {
        // A glass picked up from under the open tap keeps the level it reached, like closing the lever.
        if (!glass->isGlassFull) {
            glass->DonotFillGlassWithLiquid();
        }
        filling_.reset();
    }
}

namespace {
const bool registered =
    engine::RegisterType<WaterPouringScript, engine::Behaviour>("WaterPouringScript", [](auto& t) {
        t.field("waterType", &WaterPouringScript::waterType);
        t.field("runningWater", &WaterPouringScript::runningWater);
    });
} // namespace

} // namespace game

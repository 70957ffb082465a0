/*
 * Press and release drive the humming loop and the air effects as a pair: the press starts both
 * and lifts the air to the drag layer, and StopSound ends both and puts the layer back. The
 * release also frees the camera, which a direct call to StopSound does not.
 */
#include "game/activities/salon/DryerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "game/input/CameraController.h"

namespace game {

// The effects are gathered anew at each call, so one added under the dryer later needs no change
// here.
void DryerScript::SetAirLayer(const char* layer) {
    for (auto* air : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        air->sortingLayerName = layer;
    }
}

void DryerScript::OnMouseDown() {
    CameraController::stop = true;
    if (SoundManager::instance) {
        SoundManager::instance->PlayLoop(dryerSound);
    }
    for (auto* air : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        air->Play(false);
    }
    SetAirLayer("Drag_Layer");
}

void DryerScript::OnMouseUp() {
    CameraController::stop = false;
    StopSound();
}

// After an outside call the finger's release runs this again; both runs ask for the same stopped
// state.
void DryerScript::StopSound() {
    if (SoundManager::instance) {
        SoundManager::instance->StopLoop();
    }
    for (auto* air : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        air->Stop(false, false);
    }
    SetAirLayer("Default_Layer");
}

namespace {
const bool registered = engine::RegisterType<DryerScript, engine::Behaviour>("DryerScript", [](auto& t) {
    t.field("dryerSound", &DryerScript::dryerSound);
    t.op("OnMouseDown", &DryerScript::OnMouseDown);
    t.op("OnMouseUp", &DryerScript::OnMouseUp);
    t.op("StopSound", &DryerScript::StopSound);
});
} // namespace

} // namespace game

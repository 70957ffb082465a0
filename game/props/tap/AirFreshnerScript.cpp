/*
 * Plays a sound and a particle effect on each press, keeping no state between taps, and holds the
 * shared camera stop flag up until the release.
 */
#include "game/props/tap/AirFreshnerScript.h"

#include "engine/core/Reflection.h"
#include "game/input/CameraController.h"

namespace game {

void AirFreshnerScript::OnMouseDown() {
    CameraController::stop = true;
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayEffect(airFreshnerSound);
    }
    // Tested apart from the sound, so either one works without the other.
    if (airFreshnerPS) {
        airFreshnerPS->Play();
    }
}

void AirFreshnerScript::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered =
    engine::RegisterType<AirFreshnerScript, engine::Behaviour>("AirFreshnerScript", [](auto& t) {
        t.field("airFreshnerSound", &AirFreshnerScript::airFreshnerSound);
        t.field("airFreshnerPS", &AirFreshnerScript::airFreshnerPS);
        t.op("OnMouseDown", &AirFreshnerScript::OnMouseDown);
        t.op("OnMouseUp", &AirFreshnerScript::OnMouseUp);
    });
} // namespace

} // namespace game

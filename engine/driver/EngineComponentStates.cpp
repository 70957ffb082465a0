// Run-time values of the engine's own components in the driver's dump: what plays, which state an
// animation is in. Kept here so the components need not know about the driver.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/driver/ComponentState.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {

const bool audio = RegisterComponentState<AudioSource>([](const AudioSource& a, nlohmann::json& state) {
    state["isPlaying"] = a.isPlaying();
    state["time"] = a.time();
    state["playingOneShots"] = a.playingOneShots();
});

const bool animator = RegisterComponentState<Animator>([](const Animator& a, nlohmann::json& state) {
    state["currentState"] = a.currentState();
    state["stateTime"] = a.stateTime();
});

const bool particles =
    RegisterComponentState<ParticleSystem>([](const ParticleSystem& p, nlohmann::json& state) {
        state["isPlaying"] = p.isPlaying();
        state["isEmitting"] = p.isEmitting();
        state["particleCount"] = p.particleCount();
    });

} // namespace

} // namespace engine

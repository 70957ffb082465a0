/*
 * Derives the lights and the background volume from the list of playing areas. An area writes its
 * entry in `musicOn` and calls CheckMusic, which looks at the whole list again. The static volume
 * functions are also used by the single disk player, and both find the music by its object name.
 */
#include "game/props/music/MusicScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"
#include "game/state/GameManager.h"

#include <algorithm>

namespace game {

bool MusicScript::SetBackgroundVolume(engine::World& world, float volume) {
    engine::GameObject* music = world.Find("BGMusic");
    engine::AudioSource* source = music ? music->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) {
        engine::Log::Warning("MusicScript::SetBackgroundVolume(): no \"BGMusic\" sound player");
        return false;
    }
    source->volume = volume;
    return true;
}

void MusicScript::GiveBackgroundMusicBack(engine::World& world) {
    // When the whole game shuts down the music may be gone first: then there is nothing to give back.
    engine::GameObject* music = world.Find("BGMusic");
    // A missing source is passed over without the warning that SetBackgroundVolume logs.
    if (auto* source = music ? music->GetComponent<engine::AudioSource>() : nullptr) {
        source->volume = GameManager::BackgroundMusicVolume();
    }
}

void MusicScript::OnDestroy() {
    // A unit with nothing playing leaves the volume alone, as another player may have muted it.
    if (std::ranges::any_of(musicOn, [](bool on) { return on; })) {
        GiveBackgroundMusicBack(world());
    }
}

void MusicScript::CheckMusic() {
    // A unit without areas changes neither the volume nor the lights.
    if (musicOn.empty()) {
        return;
    }
    // With {true, true}, switching one entry off still gives true, so the music stays muted until
    // the last area stops.
    const bool anyOn = std::ranges::any_of(musicOn, [](bool on) { return on; });
    (void)SetBackgroundVolume(world(), anyOn ? 0.0f : kBackgroundVolume);
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play(anyOn ? "LightAnimation" : "DefaultLightAnimation");
    } else {
        engine::Log::Warning("MusicScript::CheckMusic(): " + gameObject().name() + " has no animator");
    }
}

namespace {
const bool registered = engine::RegisterType<MusicScript, engine::Behaviour>("MusicScript", [](auto& t) {
    t.field("musicOn", &MusicScript::musicOn);
    t.op("CheckMusic", &MusicScript::CheckMusic);
});
} // namespace

} // namespace game

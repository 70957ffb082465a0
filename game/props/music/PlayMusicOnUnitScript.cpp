/*
 * Plays a placed disk on the area's own sound player and reports the area as on to the MusicScript
 * of the parent. Update reports it off and stops the player once the disk has left the remembered
 * point. This class does not touch the background volume itself: MusicScript decides it from all
 * areas, and also gives it back when the unit is destroyed.
 */
#include "game/props/music/PlayMusicOnUnitScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"
#include "game/props/music/DiskPlacementScript.h"
#include "game/props/music/MusicScript.h"

#include <string>

namespace game {

void PlayMusicOnUnitScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnPlaced(point); });
}

void PlayMusicOnUnitScript::OnDisable() {
    placed_.Unsubscribe();
}

void PlayMusicOnUnitScript::SetMusicOn(bool on) {
    engine::GameObject* parent = gameObject().parent();
    MusicScript* unit = parent ? parent->GetComponent<MusicScript>() : nullptr;
    if (!unit) {
        engine::Log::Warning("PlayMusicOnUnitScript::SetMusicOn(): no MusicScript on the parent");
        return;
    }
    // Indexing a vector outside its size is undefined, so `area` is checked first; with two
    // entries only 0 and 1 pass. The sign is tested before the value is cast to an unsigned index.
    if (area < 0 || area >= static_cast<int>(unit->musicOn.size())) {
        engine::Log::Warning("PlayMusicOnUnitScript::SetMusicOn(): area " + std::to_string(area) +
                             " is not in the unit's list");
        return;
    }
    // Written before CheckMusic, which reads the list to choose the volume and the animation.
    unit->musicOn[static_cast<std::size_t>(area)] = on;
    unit->CheckMusic();
}

void PlayMusicOnUnitScript::OnPlaced(engine::GameObject* point) {
    point_ = point;
    auto* own = GetComponent<engine::AudioSource>();
    if (engine::GameObject* disk = DiskPlacementScript::DiskOn(point)) {
        const auto match = DiskPlacementScript::MatchDisk(diskSprite, *disk);
        // An unknown disk, or a kind without a clip, keeps the current clip, and Play below still
        // runs.
        if (match && own && *match < musicClip.size()) {
            own->clip = musicClip[*match];
        }
    }
    if (own) {
        own->Play();
    }
    // Reported even without an own sound player, so the lights and the muting follow the disk and
    // not the sound.
    SetMusicOn(true);
    isObjectPlaced = true;
}

void PlayMusicOnUnitScript::Update() {
    // The flag makes the switch-off run once per removal; without it an empty area would call
    // CheckMusic on every frame.
    if (!isObjectPlaced || DiskPlacementScript::DiskOn(point_.get())) {
        return;
    }
    SetMusicOn(false);
    if (auto* own = GetComponent<engine::AudioSource>()) {
        own->Stop();
    }
    isObjectPlaced = false;
}

namespace {
const bool registered =
    engine::RegisterType<PlayMusicOnUnitScript, engine::Behaviour>("PlayMusicOnUnitScript", [](auto& t) {
        t.field("diskSprite", &PlayMusicOnUnitScript::diskSprite);
        t.field("musicClip", &PlayMusicOnUnitScript::musicClip);
        t.field("area", &PlayMusicOnUnitScript::area);
        t.field("isObjectPlaced", &PlayMusicOnUnitScript::isObjectPlaced);
    });
} // namespace

} // namespace game

/*
 * A placed disk chooses the clip of the sound player on the parent, starts it and mutes the
 * background music. Update then looks at the remembered point until the disk has left, stops the
 * player and restores the volume. The flag `isObjectPlaced` joins these steps and tells OnDestroy
 * whether the music is still muted.
 */
#include "game/props/music/MusicDiskPlacementScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"
#include "game/props/music/DiskPlacementScript.h"
#include "game/props/music/MusicScript.h"

namespace game {

engine::AudioSource* MusicDiskPlacementScript::Player() const {
    engine::GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<engine::AudioSource>() : nullptr;
}

void MusicDiskPlacementScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnPlaced(point); });
}

void MusicDiskPlacementScript::OnDisable() {
    placed_.Unsubscribe();
}

void MusicDiskPlacementScript::OnPlaced(engine::GameObject* point) {
    // Update has no event to tell it about removal, so it needs this point to look for the disk.
    point_ = point;
    engine::AudioSource* player = Player();
    if (engine::GameObject* disk = DiskPlacementScript::DiskOn(point)) {
        const auto match = DiskPlacementScript::MatchDisk(diskSprite, *disk);
        // The clip list may be shorter than the kinds list: with three kinds and two clips, index
        // 2 leaves the player's clip as it was.
        if (match && player && *match < musicClip.size()) {
            player->clip = musicClip[*match];
        }
    }
    // An unknown disk still plays whatever song the player had last.
    if (player) {
        player->Play();
    } else {
        engine::Log::Warning("MusicDiskPlacementScript::OnPlaced(): no sound player on the parent");
    }
    (void)MusicScript::SetBackgroundVolume(world(), 0.0f);
    // Set even when no player was found, because the background was muted all the same and Update
    // has to undo that.
    isObjectPlaced = true;
}

void MusicDiskPlacementScript::Update() {
    // DiskOn gives null for a null point as well as an empty one, so losing the point also ends
    // the playing.
    if (!isObjectPlaced || DiskPlacementScript::DiskOn(point_.get())) {
        return;
    }
    if (engine::AudioSource* player = Player()) {
        player->Stop();
    }
    (void)MusicScript::SetBackgroundVolume(world(), MusicScript::kBackgroundVolume);
    isObjectPlaced = false;
}

void MusicDiskPlacementScript::OnDestroy() {
    if (isObjectPlaced) {
        MusicScript::GiveBackgroundMusicBack(world());
    }
}

namespace {
const bool registered = engine::RegisterType<MusicDiskPlacementScript, engine::Behaviour>(
    "MusicDiskPlacementScript", [](auto& t) {
        t.field("diskSprite", &MusicDiskPlacementScript::diskSprite);
        t.field("musicClip", &MusicDiskPlacementScript::musicClip);
        t.field("isObjectPlaced", &MusicDiskPlacementScript::isObjectPlaced);
    });
} // namespace

} // namespace game

/*
 * Builds the rooms the music tests share, in three layers: background music with disk kinds and
 * songs, then a single player with its own disk area, then a sound unit with two more areas. The
 * kinds and songs lists run in parallel, and each playing script is given both. Tests call Begin
 * first and then move disks with Place and TakeOff.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "game/props/music/MusicDiskPlacementScript.h"
#include "game/props/music/MusicScript.h"
#include "game/props/music/PlayMusicOnUnitScript.h"
#include "support/RoomFixture.h"

#include <memory>

namespace game::test {

// A room with background music at volume 0.7 and two disk kinds, "Disk1" and "Disk2", each with
// its own label picture.
class MusicFixture : public RoomFixture {
protected:
    MusicFixture() {
        music = &MakeObject("BGMusic", {0.0f, 0.0f}).AddComponent<engine::AudioSource>();
        music->volume = 0.7f;
        // Counts from 1 to form the tags, while the lists count from 0: "Disk1" is kinds[0] and
        // goes with songs[0].
        for (int i = 1; i <= 2; ++i) {
            engine::GameObject& kind = MakeObject("Kind" + std::to_string(i), {8.0f, 4.0f});
            kind.setTag("Disk" + std::to_string(i));
            AddSprite(kind, 0).sprite = std::make_shared<engine::Sprite>();
            kinds.emplace_back(&kind);
        }
        songs = {Song("song_1.ogg"), Song("song_2.ogg")};
    }

    // The name is relative to the sounds folder: "song_1.ogg" is loaded from "sounds/song_1.ogg".
    ClipPtr Song(const std::string& name) {
        return world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }
    // Takes the list index, so Label(0) is the picture of "Disk1". Each kind has a separate
    // Sprite, so comparing pointers identifies the kind.
    std::shared_ptr<const engine::Sprite> Label(int kind) const {
        return kinds[static_cast<std::size_t>(kind)]->GetComponent<engine::SpriteRenderer>()->sprite;
    }
    // A disk of tag `tag`, sitting on the area's first point; the area then raises its placed event.
    engine::GameObject& Place(PlacingObjectData& area, const std::string& tag) {
        // The running number keeps object names distinct and has nothing to do with the tag: the
        // first disk placed is named "Disk1" even when its tag is "Disk2".
        Interactable& disk = MakeItem("Disk" + std::to_string(++disks_), {0.0f, -3.0f}, 30);
        disk.gameObject().setTag(tag);
        engine::GameObject* point = area.arrayOfPoints.front().get();
        // The event carries only the point, so the disk must already be its child when the
        // listeners run. The area needs at least one point, because front() on an empty list is
        // undefined.
        disk.gameObject().SetParent(point, false);
        area.OnObjectPlaced.Raise(point);
        return disk.gameObject();
    }
    // Raises no event; the frame gives the scripts the chance to find the point empty.
    void TakeOff(engine::GameObject& disk) {
        disk.SetParent(nullptr, true);
        Frame();
    }

    engine::AudioSource* music = nullptr;
    std::vector<engine::Handle<engine::GameObject>> kinds;
    std::vector<ClipPtr> songs;

private:
    int disks_ = 0;
};

class SinglePlayerFixture : public MusicFixture {
protected:
    SinglePlayerFixture() {
        engine::GameObject& playerObject = MakeObject("Player", {-4.0f, 0.0f});
        player = &playerObject.AddComponent<engine::AudioSource>();
        // The area is a child of the object that holds the audio source, so a test can destroy the
        // area and its script while the source stays.
        area = &MakeArea("PlayerDiskArea", {-4.0f, 0.0f}, {2.0f, 1.0f}, 1, 20, &playerObject);
        script = &area->gameObject().AddComponent<MusicDiskPlacementScript>();
        script->diskSprite = kinds;
        script->musicClip = songs;
    }
    engine::AudioSource* player = nullptr;
    PlacingObjectData* area = nullptr;
    MusicDiskPlacementScript* script = nullptr;
};

// Keeps the single player in the room as well, so tests can let the player and the unit compete
// for the same music volume.
class SoundUnitFixture : public SinglePlayerFixture {
protected:
    SoundUnitFixture() {
        engine::GameObject& unitObject = MakeObject("SoundUnit", {4.0f, 0.0f});
        auto& animator = unitObject.AddComponent<engine::Animator>();
        animator.clips = {LoopingClip("DefaultLightAnimation"), LoopingClip("LightAnimation")};
        unit = &unitObject.AddComponent<MusicScript>();
        // One slot for each area made below; an area's script finds its slot through its `area`
        // index.
        unit->musicOn = {false, false};
        for (int i = 0; i < 2; ++i) {
            // The x positions are 3.0 for area 0 and 5.0 for area 1, one on each side of the unit
            // at 4.0.
            PlacingObjectData& a = MakeArea("UnitArea" + std::to_string(i), {3.0f + 2.0f * i, 0.0f},
                                            {1.0f, 1.0f}, 1, 20, &unitObject);
            auto& source = a.gameObject().AddComponent<engine::AudioSource>();
            auto& s = a.gameObject().AddComponent<PlayMusicOnUnitScript>();
            s.diskSprite = kinds;
            s.musicClip = songs;
            s.area = i;
            unitAreas.push_back(&a);
            unitSources.push_back(&source);
        }
    }
    const std::string& Lights() const { return unit->GetComponent<engine::Animator>()->currentState(); }

    MusicScript* unit = nullptr;
    std::vector<PlacingObjectData*> unitAreas;
    std::vector<engine::AudioSource*> unitSources;
};

} // namespace game::test

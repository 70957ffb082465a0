/*
 * Tests disks that are placed on holders, on a single player and on a two-area sound unit. A
 * disk's tag is looked up in a list of kinds, and the index found picks both its label picture and
 * its song. Starting a song sets the background music to volume 0, and stopping sets it to 0.5.
 * Tests place a disk by parenting it to an area's point and raising the placed event; they remove
 * it by detaching it and running a frame, in which the scripts notice the loss.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "game/props/music/DiskPlacementScript.h"
#include "game/props/music/MusicDiskPlacementScript.h"
#include "game/props/music/MusicScript.h"
#include "game/props/music/PlayMusicOnUnitScript.h"
#include "game/state/GameManager.h"
#include "tests/game/input/RoomFixture.h"

#include <memory>

namespace game::test {
namespace {

// A room with background music at volume 0.7 and two disk kinds, "Disk1" and "Disk2", each with
// its own label picture.
class MusicTest : public RoomFixture {
protected:
    // The reset puts static state such as GameManager::musicState back before the room is built.
    MusicTest() {
        ResetForNewLaunch();
        music = &MakeObject("BGMusic", {0.0f, 0.0f}).AddComponent<engine::AudioSource>();
        music->volume = 0.7f;
        for (int i = 1; i <= 2; ++i) {
            engine::GameObject& kind = MakeObject("Kind" + std::to_string(i), {8.0f, 4.0f});
            kind.setTag("Disk" + std::to_string(i));
            // Each kind gets its own sprite object, so comparing pointers is enough to tell which
            // label a disk was given.
            AddSprite(kind, 0).sprite = std::make_shared<engine::Sprite>();
            kinds.emplace_back(&kind);
        }
        // The songs are in the same order as the kinds, because one index serves both lists.
        songs = {Song("song_1.ogg"), Song("song_2.ogg")};
    }

    ClipPtr Song(const std::string& name) {
        return world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }
    // The index starts at 0 while the tags start at 1, so Label(1) is the picture for "Disk2".
    std::shared_ptr<const engine::Sprite> Label(int kind) const {
        return kinds[static_cast<std::size_t>(kind)]->GetComponent<engine::SpriteRenderer>()->sprite;
    }
    // A disk of tag `tag`, sitting on the area's first point; the area then raises its placed event.
    engine::GameObject& Place(PlacingObjectData& area, const std::string& tag) {
        // The number in the name only counts placed disks. The first one is called "Disk1" even
        // when its tag is "Disk2", and the tag decides the match.
        Interactable& disk = MakeItem("Disk" + std::to_string(++disks_), {0.0f, -3.0f}, 30);
        disk.gameObject().setTag(tag);
        engine::GameObject* point = area.arrayOfPoints.front().get();
        // The disk has to be on the point before the event is raised, since the event passes only
        // the point.
        disk.gameObject().SetParent(point, false);
        area.OnObjectPlaced.Raise(point);
        return disk.gameObject();
    }
    // Detaching raises no event here; the frame gives the scripts the chance to see that their
    // disk is gone.
    void TakeOff(engine::GameObject& disk) {
        disk.SetParent(nullptr, true);
        Frame();
    }
    // The clip is put together in memory. Its name matters, because the animator reports its
    // current state by that name.
    static std::shared_ptr<const engine::AnimationClip> MakeClip(const std::string& name) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 1.0f;
        clip->loop = true;
        clip->path = "animations/" + name + ".json";
        return clip;
    }

    engine::AudioSource* music = nullptr;
    std::vector<engine::Handle<engine::GameObject>> kinds;
    std::vector<ClipPtr> songs;

private:
    int disks_ = 0;
};

// --- Disk holder ---

TEST_F(MusicTest, AHolderShowsTheLabelOfTheFirstMatchingKindOnly) {
    // A third entry shares the tag of the first: the first one wins.
    engine::GameObject& twin = MakeObject("Twin", {8.0f, 4.0f});
    twin.setTag("Disk1");
    // The twin has a picture of its own, so a search that let the last match win would show up as
    // a different sprite.
    AddSprite(twin, 0).sprite = std::make_shared<engine::Sprite>();
    PlacingObjectData& area = MakeArea("Holder", {-4.0f, 0.0f}, {2.0f, 1.0f}, 1);
    auto& holder = area.gameObject().AddComponent<DiskPlacementScript>();
    holder.diskSprite = {kinds[0], kinds[1], &twin};
    Begin();

    engine::GameObject& disk = Place(area, "Disk1");
    EXPECT_EQ(disk.GetComponent<engine::SpriteRenderer>()->sprite, Label(0));
    // A plain holder only labels the disk and leaves the background music alone.
    EXPECT_FLOAT_EQ(music->volume, 0.7f);

    engine::GameObject& stranger = Place(area, "Other");
    EXPECT_EQ(stranger.GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
}

TEST_F(MusicTest, AHolderStopsListeningWhileDisabled) {
    PlacingObjectData& area = MakeArea("Holder", {-4.0f, 0.0f}, {2.0f, 1.0f}, 1);
    auto& holder = area.gameObject().AddComponent<DiskPlacementScript>();
    holder.diskSprite = kinds;
    Begin();
    // Disabled after Begin(), so a script that was already running has to stop reacting to the
    // event.
    holder.setEnabled(false);
    engine::GameObject& disk = Place(area, "Disk2");
    EXPECT_EQ(disk.GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
}

// --- Single player ---

class SinglePlayerTest : public MusicTest {
protected:
    // The audio source sits on the player object, the area's parent, while the script sits on the
    // area. The script is not given a reference to the source.
    SinglePlayerTest() {
        engine::GameObject& playerObject = MakeObject("Player", {-4.0f, 0.0f});
        player = &playerObject.AddComponent<engine::AudioSource>();
        area = &MakeArea("PlayerDiskArea", {-4.0f, 0.0f}, {2.0f, 1.0f}, 1, 20, &playerObject);
        script = &area->gameObject().AddComponent<MusicDiskPlacementScript>();
        script->diskSprite = kinds;
        script->musicClip = songs;
    }
    engine::AudioSource* player = nullptr;
    PlacingObjectData* area = nullptr;
    MusicDiskPlacementScript* script = nullptr;
};

TEST_F(SinglePlayerTest, ADiskPlaysItsSongUntilItLeavesThenTheMusicComesBackAtHalfVolume) {
    Begin();
    // "Disk2" is the second kind, so index 1 has to pick both the label and the song.
    engine::GameObject& disk = Place(*area, "Disk2");
    EXPECT_EQ(disk.GetComponent<engine::SpriteRenderer>()->sprite, Label(1));
    EXPECT_EQ(player->clip, songs[1]);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    EXPECT_TRUE(script->isObjectPlaced);

    Frame();
    EXPECT_TRUE(player->isPlaying()); // still on its point

    TakeOff(disk);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.5f); // not the 0.7 the room started with
    EXPECT_FALSE(script->isObjectPlaced);
}

TEST_F(SinglePlayerTest, AnUnmatchedDiskPlaysTheLastSongAndMutesTheMusic) {
    // This song is not in the script's list. If it is still the clip after the disk is placed, the
    // failed search has left the source's clip as it was.
    player->clip = Song("song_3.ogg");
    Begin();
    engine::GameObject& disk = Place(*area, "Stranger");
    EXPECT_EQ(player->clip->path, "sounds/song_3.ogg");
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    EXPECT_TRUE(script->isObjectPlaced);
    EXPECT_EQ(disk.GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
}

// The music plays on into the next scene: a player that goes while it plays must not leave it muted.
TEST_F(SinglePlayerTest, LeavingWithADiskPlayingGivesTheMusicBack) {
    Begin();
    (void)Place(*area, "Disk1");
    ASSERT_FLOAT_EQ(music->volume, 0.0f);
    // Only the area with the script goes; the music source stays, so its volume can still be
    // checked.
    world.Destroy(area->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
}

TEST_F(SinglePlayerTest, LeavingWithTheMusicSwitchedOffKeepsItSilent) {
    // With the music switched off, the clean-up must leave the volume at 0 instead of raising it
    // to 0.5.
    GameManager::musicState = false;
    Begin();
    (void)Place(*area, "Disk1");
    world.Destroy(area->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    // Puts the static switch back on, so the next test does not start with the music off.
    ResetForNewLaunch();
}

TEST_F(SinglePlayerTest, AnIdlePlayerThatGoesLeavesTheVolumeAlone) {
    Begin();
    // 0.7 differs from the 0.5 that a stopping player writes, so a needless restore would be
    // caught.
    music->volume = 0.7f;
    world.Destroy(area->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
}

// --- Sound unit ---

class SoundUnitTest : public SinglePlayerTest {
protected:
    // Builds on the single player's room, so the player and the unit act on the same background
    // music.
    SoundUnitTest() {
        engine::GameObject& unitObject = MakeObject("SoundUnit", {4.0f, 0.0f});
        auto& animator = unitObject.AddComponent<engine::Animator>();
        animator.clips = {MakeClip("DefaultLightAnimation"), MakeClip("LightAnimation")};
        unit = &unitObject.AddComponent<MusicScript>();
        // One slot for each area, set by the script whose `area` is that index.
        unit->musicOn = {false, false};
        for (int i = 0; i < 2; ++i) {
            PlacingObjectData& a = MakeArea("UnitArea" + std::to_string(i), {3.0f + 2.0f * i, 0.0f},
                                            {1.0f, 1.0f}, 1, 20, &unitObject);
            // Here each area has its own source, so the two songs can play at once and stop
            // separately.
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

TEST_F(SoundUnitTest, LightsRunWhileAnyAreaPlays) {
    Begin();
    engine::GameObject& first = Place(*unitAreas[0], "Disk1");
    engine::GameObject& second = Place(*unitAreas[1], "Disk2");
    EXPECT_EQ(unitSources[0]->clip, songs[0]);
    EXPECT_EQ(unitSources[1]->clip, songs[1]);
    EXPECT_TRUE(unitSources[0]->isPlaying());
    EXPECT_TRUE(unitSources[1]->isPlaying());
    EXPECT_EQ(unit->musicOn, (std::vector<bool>{true, true}));
    EXPECT_EQ(Lights(), "LightAnimation");
    EXPECT_FLOAT_EQ(music->volume, 0.0f);

    TakeOff(first);
    EXPECT_FALSE(unitSources[0]->isPlaying());
    EXPECT_TRUE(unitSources[1]->isPlaying());
    // Only the slot of the emptied area is cleared. The lights keep running and the music stays
    // muted until the last slot is false.
    EXPECT_EQ(unit->musicOn, (std::vector<bool>{false, true}));
    EXPECT_EQ(Lights(), "LightAnimation");
    EXPECT_FLOAT_EQ(music->volume, 0.0f);

    TakeOff(second);
    EXPECT_FALSE(unitSources[1]->isPlaying());
    EXPECT_EQ(unit->musicOn, (std::vector<bool>{false, false}));
    EXPECT_EQ(Lights(), "DefaultLightAnimation");
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
}

TEST_F(SoundUnitTest, LeavingWhileTheUnitPlaysGivesTheMusicBack) {
    Begin();
    (void)Place(*unitAreas[1], "Disk2");
    ASSERT_FLOAT_EQ(music->volume, 0.0f);
    // The areas are children of the unit, so their scripts go together with the MusicScript while
    // one of them is still playing.
    world.Destroy(unit->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
}

TEST_F(SoundUnitTest, AnEmptyListChangesNothing) {
    Begin();
    unit->musicOn.clear();
    // Neither outcome fits these values: a playing unit would set the volume to 0, and a silent
    // one would set 0.5 and the default lights. Any write would therefore be noticed.
    music->volume = 0.7f;
    unit->GetComponent<engine::Animator>()->Play("LightAnimation");
    unit->CheckMusic();
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
    EXPECT_EQ(Lights(), "LightAnimation");
}

TEST_F(SoundUnitTest, ThePlayerAndTheUnitBothWriteTheVolumeAndTheLastWins) {
    Begin();
    engine::GameObject& unitDisk = Place(*unitAreas[0], "Disk1");
    engine::GameObject& playerDisk = Place(*area, "Disk2");
    EXPECT_FLOAT_EQ(music->volume, 0.0f);

    // The unit still plays, yet the player's stop brings the music back.
    TakeOff(playerDisk);
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    EXPECT_EQ(Lights(), "LightAnimation");

    // The other way round: a unit area starting mutes it while the player is silent.
    engine::GameObject& secondUnitDisk = Place(*unitAreas[1], "Disk2");
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    engine::GameObject& again = Place(*area, "Disk1");
    // After this the second area still plays and keeps the music muted; removing its disk as well
    // empties the unit and brings the volume to 0.5.
    TakeOff(unitDisk);
    TakeOff(secondUnitDisk);
    EXPECT_FLOAT_EQ(music->volume, 0.5f); // the unit's last change, though the player plays
    EXPECT_TRUE(player->isPlaying());
    (void)again;
}

} // namespace
} // namespace game::test

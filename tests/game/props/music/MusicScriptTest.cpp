/*
 * Checks a sound unit whose two disk areas play separately but share one set of lights and one
 * background volume. Each area has a slot in musicOn, and the lights and the mute last until the
 * final slot is cleared. The other tests cover destroying the unit, an empty list, and the single
 * player, which writes the same volume without asking the unit.
 */
#include "game/props/music/MusicScript.h"

#include "engine/anim/Animator.h"
#include "game/props/music/PlayMusicOnUnitScript.h"
#include "tests/game/props/music/MusicFixture.h"

namespace game::test {
namespace {

// A sound unit: the MusicScript and its disk areas (PlayMusicOnUnitScript), tested together.
using SoundUnitTest = SoundUnitFixture;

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
    // The disk areas are children of the unit, so they go with it while one of them is still
    // playing.
    world.Destroy(unit->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
}

TEST_F(SoundUnitTest, AnEmptyListChangesNothing) {
    Begin();
    // With no slots there is nothing to judge by. The volume and lights are set to their non-idle
    // values, 0.7 and LightAnimation, so that treating the empty list as silence would show up as
    // 0.5 and the default lights.
    unit->musicOn.clear();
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
    // The player starts again before the unit stops, so the unit's release below is the last write
    // to the volume.
    engine::GameObject& again = Place(*area, "Disk1");
    // This leaves musicOn at {false, true}, which keeps the mute; only the next removal empties
    // the unit and writes 0.5.
    TakeOff(unitDisk);
    TakeOff(secondUnitDisk);
    EXPECT_FLOAT_EQ(music->volume, 0.5f); // the unit's last change, though the player plays
    EXPECT_TRUE(player->isPlaying());
    (void)again;
}

} // namespace
} // namespace game::test

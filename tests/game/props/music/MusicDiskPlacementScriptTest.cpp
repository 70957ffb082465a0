/*
 * Checks how a disk player takes over the background music and gives it back. A placed disk starts
 * a song and mutes the music; removing the disk, or destroying the area while the song plays, sets
 * the volume to 0.5 unless GameManager::musicState is off. The tests act on the area and read the
 * result from the shared music source.
 */
#include "game/props/music/MusicDiskPlacementScript.h"

#include "engine/render/Sprite.h"
#include "game/state/GameManager.h"
#include "tests/game/props/music/MusicFixture.h"

namespace game::test {
namespace {

using SinglePlayerTest = SinglePlayerFixture;

TEST_F(SinglePlayerTest, ADiskPlaysItsSongUntilItLeavesThenTheMusicComesBackAtHalfVolume) {
    Begin();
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
    // No kind has the tag used below, so no song is picked by tag and this preset clip is the one
    // that plays.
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
    world.Destroy(area->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
}

TEST_F(SinglePlayerTest, LeavingWithTheMusicSwitchedOffKeepsItSilent) {
    GameManager::musicState = false;
    Begin();
    (void)Place(*area, "Disk1");
    world.Destroy(area->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
}

TEST_F(SinglePlayerTest, AnIdlePlayerThatGoesLeavesTheVolumeAlone) {
    Begin();
    // Written after Begin so that start-up cannot overwrite it. A needless restore would write
    // 0.5, which differs from 0.7 and would show.
    music->volume = 0.7f;
    world.Destroy(area->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
}

} // namespace
} // namespace game::test

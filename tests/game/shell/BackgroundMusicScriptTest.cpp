/*
 * Checks which background music survives when a room brings its own and the main menu may already
 * have started one. MainMenuScript::bgMusic is the shared handle to the music in use: a room
 * opened directly puts its own object there and it lives on into the next scene, while a room
 * entered after the menu gives up its copy. The tests follow that handle through scene loads and
 * count the music objects to see that one remains.
 */
#include "game/shell/BackgroundMusicScript.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "game/shell/MainMenuScript.h"
#include "game/state/GameManager.h"
#include "tests/game/shell/MenuFixture.h"

namespace game::test {
namespace {

// A room with its own "BGMusic", opened with or without passing the menu first.
class RoomMusicTest : public MenuFixture {
protected:
    RoomMusicTest() {
        DefineScene("7. Dining Room Scene", [](engine::World& w) {
            engine::GameObject& music = w.CreateObject("BGMusic");
            auto& source = music.AddComponent<engine::AudioSource>();
            source.clip = w.service<engine::Assets>().Load<engine::AudioClip>("sounds/background_music.ogg");
            source.loop = true;
            music.AddComponent<BackgroundMusicScript>();
        });
    }
};

TEST_F(RoomMusicTest, ARoomOpenedDirectlyPlaysItsOwnMusicAndKeepsItAcrossScenes) {
    GameManager::musicState = true;
    ASSERT_TRUE(world().scenes().LoadSceneNow("7. Dining Room Scene"));
    Step();
    // A handle tests false once its object is destroyed, which the check after the menu opens
    // relies on; a plain pointer could not show that.
    engine::Handle<engine::GameObject> own = MainMenuScript::bgMusic;
    ASSERT_TRUE(own);
    EXPECT_EQ(own.get(), world().Find("BGMusic"));
    EXPECT_TRUE(own->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_FLOAT_EQ(own->GetComponent<engine::AudioSource>()->volume, GameManager::bgMusicVolume);

    ASSERT_TRUE(world().scenes().LoadSceneNow("2. Selection Scene"));
    Frames(2);
    EXPECT_TRUE(own) << "plays on like the menu's music";
    EXPECT_EQ(MusicObjects(), 1);

    OpenMenu();
    Frames(2);
    EXPECT_FALSE(own) << "the menu starts its own again";
    EXPECT_EQ(MusicObjects(), 1);
}

TEST_F(RoomMusicTest, WithTheMenusMusicPlayingTheRoomsCopyStepsAsideAtOnce) {
    OpenMenu();
    engine::Handle<engine::GameObject> menuMusic = MainMenuScript::bgMusic;
    ASSERT_TRUE(menuMusic);
    ASSERT_TRUE(world().scenes().LoadSceneNow("7. Dining Room Scene"));
    EXPECT_EQ(world().Find("BGMusic"), menuMusic.get()) << "found by name from the room's first frame";
    Frames(2);
    EXPECT_EQ(MainMenuScript::bgMusic, menuMusic);
    EXPECT_TRUE(menuMusic->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(MusicObjects(), 1);
}

} // namespace
} // namespace game::test

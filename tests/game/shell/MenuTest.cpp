/*
 * Steps a small world through the main menu and checks its intro, music, buttons and way out to
 * the town, plus the curtain animation. The fixture resets the static state and registers the
 * scenes; a test then loads the menu with OpenMenu, advances frames and reads the objects through
 * the script's handles. The music tests load several scenes in one world, because what they check
 * is which music object outlives a load. Click handlers are called directly, and several results
 * are checked before another frame runs.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Device.h"
#include "engine/ui/Button.h"
#include "game/ProjectSettings.h"
#include "game/shell/BackgroundMusicScript.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/MainMenuScript.h"
#include "game/shell/ScreenFader.h"
#include "game/shell/SplashController.h"
#include "support/WorldFixture.h"

#include <string>

namespace game::test {
namespace {

constexpr const char* kMenu = "1. Main Menu Scene";

// The menu as its scene file lays it out: the title above the screen, the play button below it,
// the star button at scale 0, their animators off and the two buttons not interactable yet.
class MenuTest : public support::WorldFixture {
protected:
    // The launch state, the music handle and the scene number are static, so they would carry over
    // from an earlier test in the same process. They are reset here before any scene is loaded.
    MenuTest() {
        GameManager::ResetForNewLaunch();
        MainMenuScript::bgMusic = {};
        LoadingScene::SceneNumber = 0;
        ApplyProjectSettings(world());
        DefineScene(kMenu, [this](engine::World& w) { BuildMenu(w); });
        DefineScene("LoadingScene", [](engine::World& w) { w.CreateObject("Loading root"); });
        DefineScene("2. Selection Scene", [](engine::World& w) { w.CreateObject("Town root"); });
    }

    // Every button gets a Button and an Animator, since AnimatorOn and Interactable dereference
    // them unchecked. The animator starts off, so a test that later finds it on knows the menu
    // switched it on.
    engine::GameObject& MakeButton(engine::World& w, const std::string& name, glm::vec3 position,
                                   bool interactable) {
        engine::GameObject& object = w.CreateObject(name);
        object.transform().setPosition(position);
        object.AddComponent<engine::Button>().interactable = interactable;
        object.AddComponent<engine::Animator>().setEnabled(false);
        return object;
    }

    // Runs on each load of the menu and points menu at the newly made script. After a second
    // OpenMenu the handle therefore refers to the new menu and its objects.
    void BuildMenu(engine::World& w) {
        engine::GameObject& title = MakeButton(w, "Title", {0.5f, 8.0f, 0.0f}, false);
        engine::GameObject& play = MakeButton(w, "PlayButton", {0.0f, -9.0f, 0.0f}, false);
        engine::GameObject& rate = MakeButton(w, "RateUsButton", {7.8f, -3.9f, 0.0f}, false);
        // Only x and y are zero and z stays 1, so reading localScale().x is enough to follow the
        // growth.
        rate.transform().setLocalScale({0.0f, 0.0f, 1.0f});
        engine::GameObject& pp = MakeButton(w, "PrivacyButton", {-7.8f, -3.9f, 0.0f}, true);
        engine::GameObject& settings = MakeButton(w, "SettingsButton", {7.8f, 3.9f, 0.0f}, true);
        engine::GameObject& exitButton = MakeButton(w, "ExitButton", {-7.8f, 3.9f, 0.0f}, true);
        engine::GameObject& panel = w.CreateObject("PrivacyPolicy");
        panel.SetActive(false);
        // MusicObjects counts by this exact name, and the room scene further down uses it too, so
        // a duplicate shows up as a count of 2.
        engine::GameObject& music = w.CreateObject("BGMusic");
        auto& source = music.AddComponent<engine::AudioSource>();
        source.clip = w.service<engine::Assets>().Load<engine::AudioClip>("sounds/background_music.ogg");
        source.loop = true;
        source.playOnAwake = true;
        w.CreateObject("ScreenFader").AddComponent<ScreenFader>();
        menu = &w.CreateObject("MenuManager").AddComponent<MainMenuScript>();
        menu->title = &title;
        menu->playButton = &play;
        menu->rateUsbutton = &rate;
        menu->ppbutton = &pp;
        menu->settingbutton = &settings;
        menu->exit = &exitButton;
        menu->privacyPolicy = &panel;
        menu->bgMusicInstance = &music;
        menu->rateUsLink = "com.playtown.kids";
        menu->websiteLink = "https://playtown.example/privacy";
    }

    // Opens the menu and runs its first frame.
    void OpenMenu() {
        // A failed load ends this helper before the frame runs, but does not end the test that
        // called it.
        ASSERT_TRUE(world().scenes().LoadSceneNow(kMenu));
        Step();
    }

    static bool AnimatorOn(const engine::Handle<engine::GameObject>& object) {
        return object->GetComponent<engine::Animator>()->enabled();
    }
    static bool Interactable(const engine::Handle<engine::GameObject>& object) {
        return object->GetComponent<engine::Button>()->interactable;
    }
    // Counts roots only. The const_cast lets this const method call world() on the non-const
    // fixture.
    int MusicObjects() const {
        int n = 0;
        for (engine::GameObject* root : const_cast<MenuTest*>(this)->world().Roots()) {
            n += root->name() == "BGMusic" ? 1 : 0;
        }
        return n;
    }

    engine::Handle<MainMenuScript> menu;
};

// OpenMenu has already run one frame, so the checks fall after 31, 62 and 93 frames. At 60 frames
// a second that is just past 0.5, 1.0 and 1.5 s, which leaves a small margin behind each stage's
// end.
TEST_F(MenuTest, IntroBringsInTitleThenPlayThenStar) {
    OpenMenu();
    EXPECT_TRUE(world().service<engine::Device>().isKeptAwake());

    Frames(30); // 0.5 s: the title has landed, the play button starts
    EXPECT_NEAR(menu->title->transform().position().y, 1.125f, 1e-4f);
    EXPECT_NEAR(menu->title->transform().position().x, 0.5f, 1e-4f) << "the title keeps its x";
    EXPECT_TRUE(AnimatorOn(menu->title));
    EXPECT_FALSE(AnimatorOn(menu->playButton));
    // The button comes up from -9 and rests at -4.152, so anything under -4.2 means it has not
    // arrived yet.
    EXPECT_LT(menu->playButton->transform().position().y, -4.2f);

    Frames(31); // about 1 s: the play button is up, the star grows
    const glm::vec3 play = menu->playButton->transform().position();
    EXPECT_NEAR(play.x, 0.0f, 1e-4f);
    EXPECT_NEAR(play.y, -4.152f, 1e-4f);
    // The two bounds together catch the star in mid-growth: above its starting 0, still short of
    // its final 1.
    EXPECT_GT(menu->rateUsbutton->transform().localScale().x, 0.0f);
    EXPECT_LT(menu->rateUsbutton->transform().localScale().x, 1.0f);
    EXPECT_FALSE(Interactable(menu->playButton)) << "not pressable before the intro has finished";

    Frames(31); // about 1.5 s: the intro is over
    EXPECT_NEAR(menu->rateUsbutton->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(AnimatorOn(menu->playButton));
    EXPECT_TRUE(AnimatorOn(menu->rateUsbutton));
    EXPECT_TRUE(Interactable(menu->playButton));
    EXPECT_TRUE(Interactable(menu->rateUsbutton));
}

TEST_F(MenuTest, MusicPlaysOnThroughOtherScenesAndRestartsWithTheMenu) {
    OpenMenu();
    // A copy of the handle, so it goes on referring to the first menu's object after bgMusic has
    // been given another.
    engine::Handle<engine::GameObject> first = MainMenuScript::bgMusic;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetComponent<engine::AudioSource>()->isPlaying());

    ASSERT_TRUE(world().scenes().LoadSceneNow("2. Selection Scene"));
    Frames(3);
    // Stops the test here if the object is gone, because the next line dereferences the handle.
    ASSERT_TRUE(first) << "kept across the scene load";
    EXPECT_TRUE(first->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(MusicObjects(), 1);

    OpenMenu();
    Frames(2);
    EXPECT_FALSE(first) << "the old music object is destroyed";
    ASSERT_TRUE(MainMenuScript::bgMusic);
    // BuildMenu reassigned menu during this second load, so equality proves that the survivor is
    // the new menu's object and not the old one.
    EXPECT_EQ(MainMenuScript::bgMusic, menu->bgMusicInstance);
    EXPECT_TRUE(MainMenuScript::bgMusic->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(MusicObjects(), 1);

    // The new one is the one that lives on.
    ASSERT_TRUE(world().scenes().LoadSceneNow("2. Selection Scene"));
    Frames(2);
    EXPECT_TRUE(MainMenuScript::bgMusic);
    EXPECT_EQ(MusicObjects(), 1);
}

// A room with its own "BGMusic", opened with or without passing the menu first.
class RoomMusicTest : public MenuTest {
protected:
    // Runs after MenuTest's constructor, so the menu and town scenes are registered as well.
    // Unlike BuildMenu it leaves playOnAwake alone and adds BackgroundMusicScript, whose handling
    // of the source is what these tests check.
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
    // The volume check below expects bgMusicVolume, which applies only while the music switch is
    // on; with it off the menu's music is at 0.
    GameManager::musicState = true;
    ASSERT_TRUE(world().scenes().LoadSceneNow("7. Dining Room Scene"));
    Step();
    engine::Handle<engine::GameObject> own = MainMenuScript::bgMusic;
    ASSERT_TRUE(own);
    // The menu has not been opened in this test, so the shared handle can only have been filled
    // from the room's side.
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
    // No frame has run since the load, so the lookup by name must already give the menu's object
    // although the room has built one with the same name.
    EXPECT_EQ(world().Find("BGMusic"), menuMusic.get()) << "found by name from the room's first frame";
    Frames(2);
    EXPECT_EQ(MainMenuScript::bgMusic, menuMusic);
    EXPECT_TRUE(menuMusic->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(MusicObjects(), 1);
}

TEST_F(MenuTest, MusicVolumeFollowsTheMusicSwitch) {
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        // Set before OpenMenu, since the volume is read after the menu's first frame. The second
        // pass reloads the menu in the same world, so its check is made on the replaced music
        // object.
        GameManager::musicState = musicOn;
        OpenMenu();
        ASSERT_TRUE(MainMenuScript::bgMusic);
        EXPECT_FLOAT_EQ(MainMenuScript::bgMusic->GetComponent<engine::AudioSource>()->volume,
                        musicOn ? GameManager::bgMusicVolume : 0.0f);
    }
}

TEST_F(MenuTest, PrivacyButtonTogglesThePanelAndTheOtherButtons) {
    OpenMenu();
    // The handles are copied once and reused through three clicks. The title is left out: nothing
    // here expects the panel to hide it.
    const engine::Handle<engine::GameObject> five[] = {menu->ppbutton, menu->playButton, menu->rateUsbutton,
                                                       menu->exit, menu->settingbutton};
    // The panel starts inactive, so the first click opens it. The third click shows that closing
    // leaves the toggle ready to open again.
    for (const bool open : {true, false, true}) {
        menu->OnClickPP();
        EXPECT_EQ(menu->opened, open);
        EXPECT_EQ(menu->privacyPolicy->activeSelf(), open);
        for (const auto& button : five) {
            EXPECT_EQ(button->activeSelf(), !open) << button->name();
        }
    }
}

TEST_F(MenuTest, PlayShrinksTheTitleFadesOutAndGoesToTheTown) {
    OpenMenu();
    // With OpenMenu's frame this makes 101 frames, about 1.7 s, while the intro is over by 1.5 s.
    Frames(100); // past the intro
    menu->OnClickPlayButton();
    menu->OnClickPlayButton(); // a second tap changes nothing
    EXPECT_FALSE(AnimatorOn(menu->title));
    // No frame has run since the clicks, so the title shrinks inside the call. Had the second tap
    // scaled it by 0.7 again, x would be 0.49.
    EXPECT_EQ(menu->title->transform().localScale(), glm::vec3(0.7f, 0.7f, 1.0f));
    ASSERT_TRUE(ScreenFader::instance);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, -1);

    // 49 frames are about 0.82 s, just over the 0.8 s after which the fader turns from -1 to 1.
    // The menu must still be the active scene, because the switch waits for the fade.
    Frames(49); // 0.8 s
    EXPECT_EQ(ScreenFader::instance->FadingDirection, 1);
    EXPECT_EQ(world().scenes().activeSceneName(), kMenu);

    // One second: 48 frames for the 0.8 s fade and 12 to spare. The loading scene registered here
    // holds a single plain object, so nothing in it moves on to the town and the test can end
    // there.
    Frames(60); // the fader's 0.8 s of real time, then the loading screen's few frames
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_EQ(world().scenes().activeSceneName(), "LoadingScene");
}

TEST_F(MenuTest, RateUsAndWebsiteOpenTheirLinks) {
    OpenMenu();
    menu->OnClickRateUs();
    menu->WebsiteButtonPressed();
    auto& device = world().service<engine::Device>();
    // Guards the indexing below; the links are expected in the order of the two calls.
    ASSERT_EQ(device.openedLinks().size(), 2u);
    EXPECT_EQ(device.openedLinks()[0], device.StoreDetailsLink("com.playtown.kids"));
    // The line above compares against the device's own link builder and would still pass if that
    // builder dropped the id, so the id is checked separately.
    EXPECT_NE(device.openedLinks()[0].find("id=com.playtown.kids"), std::string::npos);
    EXPECT_EQ(device.openedLinks()[1], "https://playtown.example/privacy");
}

// The name matters because the tests compare it with the animator's currentState().
std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    return clip;
}

TEST_F(MenuTest, CurtainOpensOnItsFirstFrameAndClosesWhenAsked) {
    engine::GameObject& curtain = Make("Curtain");
    auto& animator = curtain.AddComponent<engine::Animator>();
    const auto idle = Clip("CurtainIdle");
    const auto opening = Clip("SplashOpen");
    const auto closing = Clip("SplashClose");
    // The idle clip comes first, so finding "SplashOpen" later cannot be explained by the animator
    // simply taking the first clip in the list.
    animator.clips = {idle, opening, closing};
    auto& splash = curtain.AddComponent<SplashController>();
    splash.openingAnimation = opening;
    splash.closingAnimation = closing;
    // Checked before any frame, so the instance has to be set while the component is being added.
    EXPECT_EQ(SplashController::instance.get(), &splash);

    // Both clips are assigned before this frame because the opening one is played during it.
    Step();
    EXPECT_EQ(animator.currentState(), "SplashOpen");
    splash.CloseSplash();
    // No Step in between: CloseSplash and OpenSplash must change the state within the call itself.
    EXPECT_EQ(animator.currentState(), "SplashClose");
    splash.OpenSplash();
    EXPECT_EQ(animator.currentState(), "SplashOpen");
}

} // namespace
} // namespace game::test

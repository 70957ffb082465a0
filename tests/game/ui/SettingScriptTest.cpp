#include "game/ui/SettingScript.h"

#include "engine/core/Device.h"
#include "engine/scene/SceneFiles.h"
#include "game/state/GameManager.h"
#include "tests/game/ui/PopUpFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {
namespace {

constexpr const char* kTownMap = "2. Selection Scene";

class SettingScriptTest : public PopUpFixture {
protected:
    void Press(void (SettingScript::*operation)()) {
        (Settings().*operation)();
        Frame();
    }
    void OpenPopUp() { Press(&SettingScript::SettingButtonPressed); }
    void ClosePopUp() { Press(&SettingScript::SettingButtonPressed); }
    void PressSound() { Press(&SettingScript::SoundButtonPressed); }
    void PressMusic() { Press(&SettingScript::MusicButtonPressed); }
};

TEST_F(SettingScriptTest, SoundOffSilencesAllButTheMusicAndOnInsideThePopUpBringsBackOnlyTheClicks) {
    OpenWithSettings(kRoom);
    OpenPopUp();
    // Open: the room's loops fall silent (the sound manager's loop among them), the clicks stay.
    EXPECT_TRUE(Silent(*scene.piano));
    EXPECT_TRUE(Silent(LoopSource()));
    EXPECT_FALSE(Silent(EffectSource()));

    PressSound();
    EXPECT_FALSE(GameManager::soundState);
    EXPECT_TRUE(Silent(EffectSource()));
    EXPECT_TRUE(Silent(*scene.piano));
    EXPECT_TRUE(Silent(*scene.carTemplate)); // copies made from it later are silent too
    EXPECT_FLOAT_EQ(scene.music->volume, 0.5f);
    EXPECT_FALSE(scene.music->mute);

    PressSound();
    EXPECT_TRUE(GameManager::soundState);
    EXPECT_FALSE(Silent(EffectSource()));
    ASSERT_FALSE(EffectSource().playingOneShots().empty());
    EXPECT_EQ(EffectSource().playingOneShots().back(), "sounds/sparkle.wav");
    EXPECT_TRUE(Silent(*scene.piano));
    EXPECT_TRUE(Silent(LoopSource()));

    // Closing brings the rest back, each at the volume its scene gave it.
    ClosePopUp();
    EXPECT_FALSE(Silent(*scene.piano));
    EXPECT_FALSE(Silent(LoopSource()));
    EXPECT_FALSE(Silent(*scene.carTemplate));
    EXPECT_FLOAT_EQ(scene.piano->volume, 0.7f);
    EXPECT_FLOAT_EQ(scene.carTemplate->volume, 0.25f);
}

TEST_F(SettingScriptTest, OpeningAndClosingWithSoundOffKeepsTheLoopsSilent) {
    OpenWithSettings(kRoom);
    OpenPopUp();
    PressSound();
    ClosePopUp();
    EXPECT_TRUE(Silent(*scene.piano));
    OpenPopUp();
    ClosePopUp();
    EXPECT_TRUE(Silent(*scene.piano));
    EXPECT_TRUE(Silent(LoopSource()));
    EXPECT_TRUE(Silent(EffectSource()));
    EXPECT_FALSE(Silent(*scene.music));
}

TEST_F(SettingScriptTest, MusicOffThenOnRestoresHalfVolumeNotTheVolumeBefore) {
    OpenWithSettings(kRoom);
    scene.music->volume = 0.3f; // a prop had turned it down
    OpenPopUp();
    PressMusic();
    EXPECT_FALSE(GameManager::musicState);
    EXPECT_FLOAT_EQ(scene.music->volume, 0.0f);
    EXPECT_FALSE(Silent(EffectSource())); // the sound switch is not touched
    PressMusic();
    EXPECT_TRUE(GameManager::musicState);
    EXPECT_FLOAT_EQ(scene.music->volume, 0.5f);
}

// Bar style: the knob of either switch sits at x 44 when on and x 160 when off.
TEST_F(SettingScriptTest, ABarKnobSitsAt44WhenOnAnd160WhenOff) {
    struct Case {
        const char* name;
        void (SettingScript::*press)();
        engine::Handle<engine::GameObject> SettingScript::*knob;
    };
    for (const Case& c : {Case{"music", &SettingScript::MusicButtonPressed, &SettingScript::musicButton},
                          Case{"sound", &SettingScript::SoundButtonPressed, &SettingScript::soundButton}}) {
        SCOPED_TRACE(c.name);
        ResetForNewLaunch();
        OpenWithSettings(kRoom);
        const engine::GameObject& knob = *(Settings().*c.knob);
        EXPECT_EQ(knob.transform().localPosition(), glm::vec3(44.0f, -4.0f, 0.0f));
        OpenPopUp();
        Press(c.press);
        EXPECT_EQ(knob.transform().localPosition(), glm::vec3(160.0f, -4.0f, 0.0f));
        Press(c.press);
        EXPECT_EQ(knob.transform().localPosition(), glm::vec3(44.0f, -4.0f, 0.0f));
    }
}

TEST_F(SettingScriptTest, ASpriteSwitchShowsItsOffPictureAtThePicturesOwnSize) {
    OpenWithSettings(kRoom, false);
    OpenPopUp();
    PressMusic();
    const engine::GameObject& music = *Settings().musicButton;
    EXPECT_EQ(music.GetComponent<engine::Image>()->sprite, Settings().musicSprite[1]);
    EXPECT_EQ(music.GetComponent<engine::RectTransform>()->size, Settings().musicSprite[1]->pixelSize);
    EXPECT_EQ(music.transform().localPosition(), glm::vec3(0.0f)); // pictures, not a knob
    PressMusic();
    EXPECT_EQ(music.GetComponent<engine::Image>()->sprite, Settings().musicSprite[0]);
}

TEST_F(SettingScriptTest, WhileOpenTheGameStandsStillAndClosingPutsEverythingBack) {
    OpenWithSettings(kRoom);
    // Open: the pop-up shown, time stopped, the game paused, the camera held, the room frozen and the
    // scene's other buttons unusable; closed, all of it back.
    const auto expectOpen = [this](bool open) {
        EXPECT_EQ(Settings().settingPopUp->activeSelf(), open);
        EXPECT_FLOAT_EQ(world.time().timeScale(), open ? 0.0f : 1.0f);
        EXPECT_EQ(GameManager::gamePaused, open);
        EXPECT_EQ(CameraController::stop, open);
        EXPECT_EQ(items->isFrozen(), open);
        EXPECT_EQ(scene.otherButton->GetComponent<engine::Button>()->interactable, !open);
    };
    OpenPopUp();
    expectOpen(true);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/button_click.wav"}));
    ClosePopUp();
    expectOpen(false);
}

// A button the room holds locked (an activity's next button before the activity is done) is still
// locked when the settings close: closing gives each button back what it had.
TEST_F(SettingScriptTest, ClosingLeavesAButtonTheRoomLockedLocked) {
    OpenWithSettings(kRoom);
    auto* next = scene.otherButton->GetComponent<engine::Button>();
    next->interactable = false;
    OpenPopUp();
    EXPECT_FALSE(next->interactable);
    ClosePopUp();
    EXPECT_FALSE(next->interactable);
    next->interactable = true;
    OpenPopUp();
    EXPECT_FALSE(next->interactable);
    ClosePopUp();
    EXPECT_TRUE(next->interactable);
}

// The menu has no camera to hold; a room another pop-up froze stays frozen when the settings close.
TEST_F(SettingScriptTest, InTheMenuTheCameraIsLeftAloneAndAFrozenRoomStaysFrozen) {
    OpenWithSettings(kMainMenu);
    items->DisableInteractiveItems(); // a checklist holds the room
    OpenPopUp();
    EXPECT_FALSE(CameraController::stop);
    ClosePopUp();
    EXPECT_TRUE(items->isFrozen());
}

// Home: 0.6 s, the fade, the room saved (not the town map, which keeps no room file), the buttons
// hidden, the fader's 0.8 s of real time, the menu through the loading screen.
TEST_F(SettingScriptTest, HomeSavesARoomButNotTheTownMapAndLoadsTheMenu) {
    struct Case {
        const char* scene;
        bool saves;
    };
    for (const Case& c : {Case{kRoom, true}, Case{kTownMap, false}}) {
        SCOPED_TRACE(c.scene);
        ResetForNewLaunch();
        LoadingScene::SceneNumber = -1;
        world.service<engine::Device>().setNetworkReachable(true);
        OpenWithSettings(c.scene);
        OpenPopUp();
        Press(&SettingScript::HomeButtonPressed);
        EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
        EXPECT_FALSE(GameManager::gamePaused);
        EXPECT_TRUE(GameManager::showAds);
        EXPECT_FALSE(Settings().homeButton->GetComponent<engine::Button>()->interactable);
        EXPECT_FALSE(Settings().musicButton->GetComponent<engine::Button>()->interactable);

        Run(0.5f);
        EXPECT_EQ(ScreenFader::instance->FadingDirection, -1);
        EXPECT_TRUE(scene.otherButton->activeSelf());
        Run(0.15f);
        EXPECT_EQ(ScreenFader::instance->FadingDirection, 1);
        EXPECT_FALSE(scene.otherButton->activeSelf());
        EXPECT_FALSE(items->isFrozen());
        EXPECT_EQ(Saved(), c.saves);
        EXPECT_EQ(LoadingScene::SceneNumber, -1);
        Run(0.8f);
        EXPECT_EQ(LoadingScene::SceneNumber, 0);
        EXPECT_TRUE(LoadingRequested());
        Run(0.1f);
    }
}

// The switches belong to the run: each scene's first frame applies them; a new launch starts on.
TEST_F(SettingScriptTest, TheSwitchesHoldAcrossAChangeOfSceneAndAreOnAgainAtTheNextLaunch) {
    OpenWithSettings(kRoom);
    OpenPopUp();
    PressSound();
    PressMusic();
    ClosePopUp();

    OpenWithSettings(kTownMap);
    EXPECT_FLOAT_EQ(scene.music->volume, 0.0f);
    EXPECT_TRUE(Silent(*scene.piano));
    EXPECT_TRUE(Silent(EffectSource()));
    EXPECT_EQ(Settings().soundButton->transform().localPosition().x, 160.0f);
    EXPECT_EQ(Settings().musicButton->transform().localPosition().x, 160.0f);
    EXPECT_FALSE(Settings().settingPopUp->activeSelf());

    ResetForNewLaunch();
    OpenWithSettings(kRoom);
    EXPECT_FLOAT_EQ(scene.music->volume, 0.5f);
    EXPECT_FALSE(Silent(*scene.piano));
    EXPECT_FALSE(Silent(EffectSource()));
    EXPECT_EQ(Settings().soundButton->transform().localPosition().x, 44.0f);
}

// The room's back key leaves with the pop-up open: the next scene must not open paused.
TEST_F(SettingScriptTest, LeavingTheSceneWithThePopUpOpenLeavesTheNextOneRunning) {
    OpenWithSettings(kRoom);
    OpenPopUp();
    Open(kTownMap, [](engine::World&) {});
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_FALSE(GameManager::gamePaused);
    EXPECT_FALSE(CameraController::stop);
}

// The game's own scenes: the pop-up keeps the clicks on by the name of their object, so each scene's
// sound manager must have its effect source on "SoundManager" and its loop elsewhere. Otherwise opening
// the pop-up would leave a loop playing, or sound on would never bring the clicks back. Every scene
// that carries the settings is found by loading each, so rooms added later are checked as they land;
// the four that have them today must be among them.
TEST(SettingScriptScenesTest, EverySceneWithSettingsKeepsItsClicksOnTheObjectTheRuleNames) {
    std::vector<std::string> checked;
    std::vector<std::string> names;
    {
        engine::World lister(ExitsWorldSettings());
        ApplyProjectSettings(lister);
        engine::SceneFiles::Install(lister);
        names = engine::SceneFiles::List(lister);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ResetForNewLaunch();
        engine::World world(ExitsWorldSettings());
        ApplyProjectSettings(world);
        engine::SceneFiles::Install(world);
        ASSERT_TRUE(world.scenes().LoadSceneNow(name)) << world.scenes().lastError();
        world.Step(kFrame);
        auto* settings = world.FindObjectOfType<SettingScript>();
        if (settings == nullptr) {
            continue;
        }
        checked.push_back(name);
        SoundManager* sounds = SoundManager::instance.get();
        ASSERT_NE(sounds, nullptr);
        ASSERT_TRUE(sounds->effectSource && sounds->loopSource);

        settings->SettingButtonPressed();
        EXPECT_FALSE(sounds->effectSource->mute);
        EXPECT_TRUE(sounds->loopSource->mute);
        settings->SoundButtonPressed();
        settings->SoundButtonPressed();
        EXPECT_FALSE(sounds->effectSource->mute);
        EXPECT_TRUE(sounds->effectSource->isPlaying()); // the confirmation
        settings->SettingButtonPressed();
        EXPECT_FALSE(sounds->loopSource->mute);
        ResetForNewLaunch();
    }
    for (const char* name :
         {"1. Main Menu Scene", "2. Selection Scene", "7. Dining Room Scene", "Test Room"}) {
        EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end()) << name;
    }
}

} // namespace
} // namespace game::test

/*
 * Exercises the main menu from its intro to the ways out of it: music, privacy panel, play button
 * and the links behind the grown-up gate. Each test opens the menu through the shared fixture,
 * calls the button handlers directly and steps frames at 60 a second to reach the moment it
 * checks. The music object, the fader and the gate are reached through static handles, and the
 * music outlives the menu's scene.
 */
#include "game/shell/MainMenuScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Device.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"
#include "game/state/GameManager.h"
#include "game/ui/GrownUpGate.h"
#include "tests/game/shell/MenuFixture.h"

#include <string>

namespace game::test {
namespace {

using MenuTest = MenuFixture;

TEST_F(MenuTest, IntroBringsInTitleThenPlayThenStar) {
    OpenMenu();
    EXPECT_TRUE(world().service<engine::Device>().isKeptAwake());

    Frames(30); // 0.5 s: the title has landed, the play button starts
    EXPECT_NEAR(menu->title->transform().position().y, 1.125f, 1e-4f);
    EXPECT_NEAR(menu->title->transform().position().x, 0.5f, 1e-4f) << "the title keeps its x";
    EXPECT_TRUE(AnimatorOn(menu->title));
    EXPECT_FALSE(AnimatorOn(menu->playButton));
    // The button is still below its resting height of -4.152, which the next check finds it at.
    EXPECT_LT(menu->playButton->transform().position().y, -4.2f);

    Frames(31); // about 1 s: the play button is up, the star grows
    const glm::vec3 play = menu->playButton->transform().position();
    EXPECT_NEAR(play.x, 0.0f, 1e-4f);
    EXPECT_NEAR(play.y, -4.152f, 1e-4f);
    EXPECT_GT(menu->rateUsbutton->transform().localScale().x, 0.0f);
    EXPECT_LT(menu->rateUsbutton->transform().localScale().x, 1.0f);
    EXPECT_FALSE(Interactable(menu->playButton)) << "not pressable before the intro has finished";

    // 30 + 31 + 31 makes 92 frames, about 1.53 s, just past the end of the intro.
    Frames(31); // about 1.5 s: the intro is over
    EXPECT_NEAR(menu->rateUsbutton->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(AnimatorOn(menu->playButton));
    EXPECT_TRUE(AnimatorOn(menu->rateUsbutton));
    EXPECT_TRUE(Interactable(menu->playButton));
    EXPECT_TRUE(Interactable(menu->rateUsbutton));
}

TEST_F(MenuTest, MusicPlaysOnThroughOtherScenesAndRestartsWithTheMenu) {
    OpenMenu();
    // A copy of the handle, because opening the menu again points the static at the new object.
    // Without it the test could not tell that the old one was destroyed.
    engine::Handle<engine::GameObject> first = MainMenuScript::bgMusic;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetComponent<engine::AudioSource>()->isPlaying());

    ASSERT_TRUE(world().scenes().LoadSceneNow("2. Selection Scene"));
    Frames(3);
    ASSERT_TRUE(first) << "kept across the scene load";
    EXPECT_TRUE(first->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(MusicObjects(), 1);

    OpenMenu();
    // The old object is checked only after these frames, since both may exist for a moment while
    // the new menu takes over.
    Frames(2);
    EXPECT_FALSE(first) << "the old music object is destroyed";
    ASSERT_TRUE(MainMenuScript::bgMusic);
    EXPECT_EQ(MainMenuScript::bgMusic, menu->bgMusicInstance);
    EXPECT_TRUE(MainMenuScript::bgMusic->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(MusicObjects(), 1);

    // The new one is the one that lives on.
    ASSERT_TRUE(world().scenes().LoadSceneNow("2. Selection Scene"));
    Frames(2);
    EXPECT_TRUE(MainMenuScript::bgMusic);
    EXPECT_EQ(MusicObjects(), 1);
}

TEST_F(MenuTest, MusicVolumeFollowsTheMusicSwitch) {
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        // The switch is set before the menu opens, and each pass opens a new menu that reads it.
        // Off means a volume of 0; the music object is there in both cases.
        GameManager::musicState = musicOn;
        OpenMenu();
        ASSERT_TRUE(MainMenuScript::bgMusic);
        EXPECT_FLOAT_EQ(MainMenuScript::bgMusic->GetComponent<engine::AudioSource>()->volume,
                        musicOn ? GameManager::bgMusicVolume : 0.0f);
    }
}

TEST_F(MenuTest, PrivacyButtonTogglesThePanelAndTheOtherButtons) {
    OpenMenu();
    const engine::Handle<engine::GameObject> five[] = {menu->ppbutton, menu->playButton, menu->rateUsbutton,
                                                       menu->exit, menu->settingbutton};
    // The third press shows that closing the panel leaves it ready to open again. No frame is
    // stepped, so each press has to take effect within the call itself.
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
    // The intro takes about 92 frames; ending it first keeps its own movement and animator changes
    // out of the checks below.
    Frames(100); // past the intro
    menu->OnClickPlayButton();
    menu->OnClickPlayButton(); // a second tap changes nothing
    EXPECT_FALSE(AnimatorOn(menu->title));
    EXPECT_EQ(menu->title->transform().localScale(), glm::vec3(0.7f, 0.7f, 1.0f));
    ASSERT_TRUE(ScreenFader::instance);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, -1);

    // 49 frames are about 0.82 s, just past the 0.8 s between the tap and the start of the fade.
    // The menu is still the active scene then.
    Frames(49); // 0.8 s
    EXPECT_EQ(ScreenFader::instance->FadingDirection, 1);
    EXPECT_EQ(world().scenes().activeSceneName(), kMenu);

    // The fade takes about 48 of these 60 frames, leaving 12 for the switch. That is too few for
    // the loading bar to fill, so the loading screen is still the active scene.
    Frames(60); // the fader's 0.8 s of real time, then the loading screen's few frames
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_EQ(world().scenes().activeSceneName(), "LoadingScene");
}

// Both leave the game: nothing opens until the grown-up gate is answered.
TEST_F(MenuTest, RateUsAndWebsiteOpenTheirLinksOnlyAfterTheGrownUpGate) {
    OpenMenu();
    auto& device = world().service<engine::Device>();
    // Types the expected answer one digit at a time from the left, then confirms. For an answer of
    // 42, '4' - '0' gives 4 and '2' - '0' gives 2.
    auto answer = [](GrownUpGate& gate) {
        for (const char digit : std::to_string(gate.answer())) {
            gate.TypeDigit(digit - '0');
        }
        gate.ConfirmAnswer();
    };

    menu->OnClickRateUs();
    ASSERT_TRUE(GrownUpGate::instance);
    GrownUpGate& gate = *GrownUpGate::instance;
    EXPECT_TRUE(gate.isOpen());
    EXPECT_TRUE(device.openedLinks().empty());
    answer(gate);
    ASSERT_EQ(device.openedLinks().size(), 1u);
    EXPECT_EQ(device.openedLinks()[0], device.StoreDetailsLink("com.playtown.kids"));
    EXPECT_NE(device.openedLinks()[0].find("id=com.playtown.kids"), std::string::npos);

    menu->WebsiteButtonPressed();
    // Closing the gate drops the request: the count stays at 1, and the website opens only after
    // the button is pressed again and the gate answered.
    gate.CloseButtonPressed();
    EXPECT_EQ(device.openedLinks().size(), 1u);
    menu->WebsiteButtonPressed();
    answer(gate);
    ASSERT_EQ(device.openedLinks().size(), 2u);
    EXPECT_EQ(device.openedLinks()[1], "https://playtown.example/privacy");
}

} // namespace
} // namespace game::test

/*
 * Checks the question the main menu asks before the game quits: the back key brings it up, No
 * returns to the menu and Yes requests the quit. The fixture opens a menu scene holding just the
 * parts the pop-up touches. Tests send the back key through the world's input, but call NoButton()
 * and YesButton() directly.
 */
#include "game/ui/ExitPopUp.h"

#include "engine/core/Device.h"
#include "engine/platform/LogCapture.h"
#include "game/state/GameManager.h"
#include "tests/game/ui/PopUpFixture.h"

#include <algorithm>

namespace game::test {
namespace {

// The main menu's exit question: a panel, the darkening layer and one menu button to hide.
class ExitPopUpTest : public PopUpFixture {
protected:
    ExitPopUpTest() {
        Open(kMainMenu, [this](engine::World& w) {
            engine::GameObject& root = w.CreateObject("ExitPopUp");
            exit = &root.AddComponent<ExitPopUp>();
            // Neither the panel nor the layer is switched off here, so the first check of the
            // first test shows that the pop-up hides them itself.
            exit->ExitPopBg = &w.CreateObject("ExitPopBg", &root);
            exit->blackTexture = &w.CreateObject("BlackTexture", &root);
            playButton = &MakeButton(w, "PlayButton", nullptr);
            exit->arrayOfButtonsToHide = {playButton};
            exit->buttonAudioSource = &root.AddComponent<engine::AudioSource>();
            exit->buttonClickSound = Clip("button_click.wav");
        });
    }
    void BackKey() {
        world.input().Push({engine::InputEvent::Kind::BackKey, 0, {}, false});
        Frame();
    }
    // True only while the panel and the darkening layer both show.
    bool Asking() const { return exit->ExitPopBg->activeSelf() && exit->blackTexture->activeSelf(); }
    std::vector<std::string> Clicks() const { return exit->buttonAudioSource->playingOneShots(); }

    ExitPopUp* exit = nullptr;
    engine::GameObject* playButton = nullptr;
};

TEST_F(ExitPopUpTest, TheBackKeyAsksOnceAndKeyPressesWhileItAsksDoNothing) {
    EXPECT_FALSE(Asking());
    engine::LogCapture log;
    BackKey();
    EXPECT_TRUE(Asking());
    EXPECT_FALSE(playButton->activeSelf());
    BackKey();
    BackKey();
    EXPECT_TRUE(Asking());
    // The screen looks the same after one press and after three, so the log tells them apart: the
    // message must appear exactly once.
    const std::vector<std::string> messages = log.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Exit Button Pressed"), 1);
}

TEST_F(ExitPopUpTest, NoPutsTheMenuBackAndTheNextBackKeyAsksAgain) {
    BackKey();
    exit->NoButton();
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(playButton->activeSelf());
    // The list holds a single click, the one from No; the back key before it made no sound.
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"sounds/button_click.wav"}));
    EXPECT_FALSE(world.service<engine::Device>().quitRequested());
    BackKey();
    EXPECT_TRUE(Asking());
}

TEST_F(ExitPopUpTest, YesQuitsWithAClick) {
    BackKey();
    exit->YesButton();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"sounds/button_click.wav"}));
    // The device keeps the request as a flag, so the test goes on running and can read it.
    EXPECT_TRUE(world.service<engine::Device>().quitRequested());
}

// The settings pop-up or the grown-up gate has the key while it pauses the game.
TEST_F(ExitPopUpTest, TheBackKeyIsNotItsWhileAnotherPopUpPausesTheGame) {
    // The flag alone stands for the other pop-up; none is opened here.
    GameManager::gamePaused = true;
    BackKey();
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(playButton->activeSelf());
}

} // namespace
} // namespace game::test

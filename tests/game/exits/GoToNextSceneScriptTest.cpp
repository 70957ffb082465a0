/*
 * Clicks the next button in the main menu and in a room, where the same script leaves in two
 * different ways. In the menu it only waits and fades; in a room it first hides the character
 * button, sets the clock running, shrinks and saves. Both ways end with the fader setting the
 * loading screen's target, so the tests step to just before and just after that moment.
 */
#include "game/exits/GoToNextSceneScript.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"
#include "tests/game/exits/ExitsFixture.h"

#include <string>

namespace game::test {
namespace {

class NextButtonTest : public ExitsFixture {
protected:
    void OpenWithButton(const std::string& scene, int target) {
        Open(scene, [this, target](engine::World& w) {
            characterButton = &w.CreateObject("Character Button");
            engine::GameObject& next = w.CreateObject("Next Button");
            button = &next.AddComponent<engine::Button>();
            script = &next.AddComponent<GoToNextSceneScript>();
            script->sceneNumber = target;
            script->characterButton = characterButton;
        });
    }
    engine::Button* button = nullptr;
    GoToNextSceneScript* script = nullptr;
    engine::GameObject* characterButton = nullptr;
};

TEST_F(NextButtonTest, InTheMainMenuLeavesAtOnceWithoutShrinkingPausingOrSaving) {
    OpenWithButton(kMainMenu, 1);
    // Half speed separates the two kinds of time: a wait of 0.8 s in game time lasts 1.6 s here,
    // while the fade still takes 0.8 s.
    world.time().setTimeScale(0.5f);
    button->Click();
    Run(0.5f);
    EXPECT_FLOAT_EQ(script->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.5f);
    EXPECT_TRUE(characterButton->activeSelf());

    // 0.8 s of game time at half speed, then the fader's 0.8 s of real time.
    Run(1.6f - 0.5f + 0.7f);
    // 2.3 s have passed, just short of 1.6 + 0.8 = 2.4 s; the next run reaches 2.5 s.
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    Run(0.2f);
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_TRUE(LoadingRequested());
    EXPECT_FALSE(Saved());
}

TEST_F(NextButtonTest, InARoomShrinksAwayRunsTheClockSavesAndLoadsItsScene) {
    OpenWithButton(kRoom, 4);
    world.time().setTimeScale(0.0f); // a pause pop-up was open
    button->Click();
    // At a time scale of 0, waits in game time would never end, so the click has to restart the
    // clock first.
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_FALSE(characterButton->activeSelf());

    Run(0.55f);
    EXPECT_NEAR(script->transform().localScale().x, 0.0f, 1e-4f);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, -1);
    Run(0.8f);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, 1);
    EXPECT_TRUE(Saved());

    Run(0.7f);
    // 0.55 + 0.8 + 0.7 = 2.05 s after the click the target is still unset; the last 0.15 s brings
    // it.
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    EXPECT_FALSE(LoadingRequested());
    Run(0.15f);
    EXPECT_EQ(LoadingScene::SceneNumber, 4);
    EXPECT_TRUE(LoadingRequested());
}

} // namespace
} // namespace game::test

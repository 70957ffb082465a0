/*
 * Clicks a button that leaves straight for a named scene after a wait of two seconds, with no
 * loading screen in between. The sound, the save and the hiding of other buttons happen on the
 * click itself; only the load waits. OpenWithDirect() registers the target before it opens the
 * room, and its argument decides whether the script saves.
 */
#include "game/exits/GoToNextSceneDirect.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/persistence/MyLevelData.h"
#include "game/shell/LoadingScene.h"
#include "tests/game/exits/ExitsFixture.h"

#include <filesystem>
#include <string>

namespace game::test {
namespace {

class DirectButtonTest : public ExitsFixture {
protected:
    void OpenWithDirect(bool saving) {
        Register("Target Scene", [](engine::World& w) { w.CreateObject("Target Marker"); });
        Open(kRoom, [this, saving](engine::World& w) {
            hidden = &w.CreateObject("Settings Button");
            engine::GameObject& direct = w.CreateObject("Direct Button");
            button = &direct.AddComponent<engine::Button>();
            script = &direct.AddComponent<GoToNextSceneDirect>();
            script->nextSceneName = "Target Scene";
            script->isUseSaving = saving;
            script->arrayOfButtonsToHide = {hidden};
        });
    }
    engine::Button* button = nullptr;
    GoToNextSceneDirect* script = nullptr;
    engine::GameObject* hidden = nullptr;
};

TEST_F(DirectButtonTest, ClicksSavesHidesAndLoadsTheNamedSceneOnceTwoSecondsLater) {
    OpenWithDirect(true);
    button->Click();
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/button_click.wav"});
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(hidden->activeSelf());

    Run(1.0f);
    // The traces of the first click are wiped, both the sound and the file, so that anything found
    // after the second click must come from that one.
    sounds->effectSource->Stop();
    std::filesystem::remove(SaveFile());
    button->Click(); // a second press while waiting
    EXPECT_TRUE(Effects().empty()) << "the second press must do nothing";
    EXPECT_FALSE(Saved());
    // This makes 1.95 s since the first click, and the next run makes 2.05 s. Had the second click
    // restarted the wait, the request would come only at 3 s.
    Run(0.95f);
    EXPECT_FALSE(Requested("Target Scene"));
    Run(0.1f);
    EXPECT_TRUE(Requested("Target Scene"));
    // Requested() is already true while a switch is pending, so more frames are needed before the
    // active scene can be checked.
    Run(1.0f);
    EXPECT_EQ(world.scenes().activeSceneName(), "Target Scene");
    EXPECT_NE(world.Find("Target Marker"), nullptr);
    EXPECT_EQ(LoadingScene::SceneNumber, -1) << "no loading screen on this way out";
}

TEST_F(DirectButtonTest, WithoutSavingLeavesTheFileAlone) {
    OpenWithDirect(false);
    button->Click();
    Run(2.5f);
    EXPECT_EQ(world.scenes().activeSceneName(), "Target Scene");
    EXPECT_FALSE(std::filesystem::exists(MyLevelData::FilePath(dataDir, kRoom)));
}

} // namespace
} // namespace game::test

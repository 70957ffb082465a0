/*
 * Sends back key events to a BackButtonScript and checks that the room is saved and left once, by
 * way of the log, a build counter and the active scene. The constructor creates the key object and
 * registers its target scene, so both exist before a test calls Begin(). The tests then advance
 * the frames themselves, and BackKeyFrame() gives the key to exactly one frame.
 */
#include "game/exits/BackButtonScript.h"

#include "engine/platform/LogCapture.h"
#include "support/SaverRoomFixture.h"

#include <algorithm>

namespace game::test {
namespace {

// The saver's room with a back key object whose target is the scene "Next", built in code.
class BackButtonTest : public SaverRoomFixture {
protected:
    BackButtonTest() {
        back = &MakeObject("Back Key", {0.0f, 0.0f}).AddComponent<BackButtonScript>();
        back->goToSceneName = "Next";
        engine::SceneSource source;
        source.exists = [](const std::string& name) {
            return name == "Next";
        };
        source.build = [this](engine::World& w, const std::string&, std::string&) {
            // A repeated load would leave the active scene's name at "Next", so only this count
            // can show it.
            ++builds;
            w.CreateObject("Next Room");
            return true;
        };
        world.scenes().RegisterScene("Next", source);
    }

    void BackKeyFrame() {
        world.input().Push({engine::InputEvent::Kind::BackKey});
        Frame();
    }

    BackButtonScript* back = nullptr;
    int builds = 0;
};

// A held key repeats; the room is saved and left once all the same.
TEST_F(BackButtonTest, HoldingTheBackKeySavesAndLeavesOnce) {
    Begin();
    engine::LogCapture log;
    for (int i = 0; i < 40; ++i) {
        BackKeyFrame();
    }
    const auto lines = log.Messages();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "State is Saving,..."), 1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(world.scenes().activeSceneName(), "Next");
    EXPECT_TRUE(world.Find("Next Room"));
    EXPECT_TRUE(MyLevelData::ReadFile(MyLevelData::FilePath(DataFolder(), "")).ok());
}

TEST_F(BackButtonTest, NothingHappensWithoutTheKeyAndARoomWithoutSaverStillLeaves) {
    world.Destroy(saver->gameObject());
    Begin();
    Run(1.0f);
    EXPECT_EQ(builds, 0);
    // stop is false after a second of idle frames and true straight after the frame that gets the
    // key. The ten frames that follow leave time for the switch without fixing the frame it
    // happens in.
    EXPECT_FALSE(back->stop);
    BackKeyFrame();
    EXPECT_TRUE(back->stop);
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(world.scenes().activeSceneName(), "Next");
}

} // namespace
} // namespace game::test

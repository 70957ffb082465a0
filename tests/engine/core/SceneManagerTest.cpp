/*
 * Pins down what happens to objects when one scene replaces another. Scenes are small builder
 * functions, and probes on their objects write each lifecycle call into one shared event log,
 * which the tests clear just before the switch they look at. The exact order of the remaining
 * entries is the contract: the old scene is gone before the new one wakes, kept-alive objects stay
 * out of it, and objects made during the teardown survive into the new scene.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using support::Probe;
using Events = std::vector<std::string>;

class SceneManagerTest : public support::WorldFixture {};

TEST_F(SceneManagerTest, SceneSwitchRetiresTheOldSceneBeforeWakingTheNewOneInSceneOrder) {
    std::string seenByFirstAwake;
    DefineScene("One", [](engine::World& w) {
        w.CreateObject("A").AddComponent<Probe>();
        auto& b = w.CreateObject("B");
        w.CreateObject("B1", &b).AddComponent<Probe>();
    });
    DefineScene("Two", [&](engine::World& w) {
        auto& c = w.CreateObject("C").AddComponent<Probe>();
        // Awake runs once the whole scene exists.
        c.onAwake = [&](Probe& p) {
            // Awake belongs to the first object, so finding the later-built D proves that building
            // is finished before waking begins.
            seenByFirstAwake = p.world().Find("D") ? "D" : "nothing";
        };
        w.CreateObject("D").AddComponent<Probe>();
    });
    ASSERT_TRUE(world().scenes().LoadSceneNow("One"));
    Step();
    // Drops the entries from loading and first stepping One, so the list below holds the switch
    // alone.
    Probe::Events().clear();

    ASSERT_TRUE(world().scenes().LoadScene("Two"));
    EXPECT_TRUE(world().Find("A")) << "LoadScene switches at the start of the next frame";
    Step();
    // The old objects are disabled and destroyed one at a time. The new ones then get Awake and
    // OnEnable as a pair each, while both Starts come before either Update.
    EXPECT_EQ(Probe::Events(),
              (Events{"A:OnDisable", "A:OnDestroy", "B1:OnDisable", "B1:OnDestroy", "C:Awake", "C:OnEnable",
                      "D:Awake", "D:OnEnable", "C:Start", "D:Start", "C:Update", "D:Update"}));
    EXPECT_EQ(seenByFirstAwake, "D");
    EXPECT_EQ(world().scenes().activeSceneName(), "Two");
    EXPECT_EQ(world().Find("A"), nullptr);
}

TEST_F(SceneManagerTest, KeptAliveObjectsSurviveSceneLoadsWithoutLifecycleSteps) {
    DefineScene("One", [](engine::World& w) {
        auto& room = w.CreateObject("Room");
        w.CreateObject("Music", &room).AddComponent<Probe>();
    });
    DefineScene("Two", [](engine::World& w) { w.CreateObject("Hall"); });
    ASSERT_TRUE(world().scenes().LoadSceneNow("One"));
    engine::GameObject* music = world().Find("/Room/Music");
    ASSERT_TRUE(music);
    music->transform().setLocalPosition({1, 2, 0});
    // Music is a child of Room, which goes with scene One; it has to leave that parent to outlive
    // it.
    world().DontDestroyOnLoad(*music);
    EXPECT_EQ(music->path(), "/Music") << "kept-alive objects move to the top level";
    EXPECT_TRUE(music->persistent());
    Step();
    Probe::Events().clear();

    ASSERT_TRUE(world().scenes().LoadSceneNow("Two"));
    Step();
    EXPECT_EQ(world().Find("/Music"), music);
    EXPECT_EQ(music->transform().position(), glm::vec3(1, 2, 0));
    // The single Update is the whole list: a kept object is not disabled, destroyed, woken or
    // started again.
    EXPECT_EQ(Probe::Events(), Events{"Music:Update"});
    EXPECT_EQ(world().Find("Room"), nullptr);
    ASSERT_EQ(world().Roots().size(), 2u);
    EXPECT_EQ(world().Roots()[0]->name(), "Hall") << "scene objects come before kept-alive ones";
}

TEST_F(SceneManagerTest, ObjectsMadeWhileTheOldSceneIsTornDownBelongToTheNewScene) {
    DefineScene("One", [](engine::World& w) {
        w.CreateObject("A").AddComponent<Probe>().onDestroy = [](Probe& p) {
            // Runs inside the unloading of One, after its objects began to go and before Two is
            // awake.
            p.world().CreateObject("Leftover").AddComponent<Probe>();
        };
    });
    DefineScene("Two", [](engine::World& w) { w.CreateObject("B").AddComponent<Probe>(); });
    ASSERT_TRUE(world().scenes().LoadSceneNow("One"));
    Probe::Events().clear();
    ASSERT_TRUE(world().scenes().LoadSceneNow("Two"));
    Step();
    EXPECT_TRUE(world().Find("Leftover"));
    EXPECT_TRUE(world().Find("B"));
    // One full start-up and no OnDisable or OnDestroy: the unload that was running did not sweep
    // it up.
    EXPECT_EQ(Probe::EventsOf("Leftover:"),
              (Events{"Leftover:Awake", "Leftover:OnEnable", "Leftover:Start", "Leftover:Update"}));
}

} // namespace

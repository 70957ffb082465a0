/*
 * Checks when components get Awake, OnEnable, Start, Update, OnDisable and OnDestroy as scenes
 * switch and objects are created, toggled and destroyed. Probes log these calls under their label
 * or object name, and their callbacks let a test act from inside a given step. Waking happens at
 * once, Start waits for the next frame, and destruction is visible at once to handles and searches
 * but is carried out at the end of the frame. Most tests step once to settle new objects, clear
 * the log, then compare what follows.
 */
#include "engine/core/World.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using support::Probe;
using Events = std::vector<std::string>;

class LifecycleTest : public support::WorldFixture {};

TEST_F(LifecycleTest, SceneSwitchRetiresTheOldSceneBeforeWakingTheNewOneInSceneOrder) {
    std::string seenByFirstAwake;
    DefineScene("One", [](engine::World& w) {
        w.CreateObject("A").AddComponent<Probe>();
        // B has no probe and logs nothing; its child B1 shows that nested objects are retired with
        // the scene too.
        auto& b = w.CreateObject("B");
        w.CreateObject("B1", &b).AddComponent<Probe>();
    });
    DefineScene("Two", [&](engine::World& w) {
        auto& c = w.CreateObject("C").AddComponent<Probe>();
        // Awake runs once the whole scene exists.
        c.onAwake = [&](Probe& p) {
            seenByFirstAwake = p.world().Find("D") ? "D" : "nothing";
        };
        w.CreateObject("D").AddComponent<Probe>();
    });
    ASSERT_TRUE(world().scenes().LoadSceneNow("One"));
    Step();
    // Clearing here, before LoadScene, leaves only the switch and the first frame of the new scene
    // in the log.
    Probe::Events().clear();

    ASSERT_TRUE(world().scenes().LoadScene("Two"));
    EXPECT_TRUE(world().Find("A")) << "LoadScene switches at the start of the next frame";
    Step();
    // One frame holds the whole switch. The old scene is fully retired first, then each new object
    // gets Awake and OnEnable together before the next one wakes. Both Starts run before the first
    // Update.
    EXPECT_EQ(Probe::Events(),
              (Events{"A:OnDisable", "A:OnDestroy", "B1:OnDisable", "B1:OnDestroy", "C:Awake", "C:OnEnable",
                      "D:Awake", "D:OnEnable", "C:Start", "D:Start", "C:Update", "D:Update"}));
    EXPECT_EQ(seenByFirstAwake, "D");
    EXPECT_EQ(world().scenes().activeSceneName(), "Two");
    EXPECT_EQ(world().Find("A"), nullptr);
}

TEST_F(LifecycleTest, AwakeMayDeactivateOrDestroyObjectsLaterInTheSceneAndTheyNeverWake) {
    DefineScene("One", [](engine::World& w) {
        // The callback can be set after AddComponent because waking is held back until the scene
        // has been built. First comes first in scene order, so it acts before the others have had
        // their turn.
        w.CreateObject("First").AddComponent<Probe>().onAwake = [](Probe& p) {
            p.world().Find("Hidden")->SetActive(false);
            p.world().Destroy(*p.world().Find("Doomed"));
            p.world().FindIncludingInactive("Sleeper")->SetActive(true);
        };
        w.CreateObject("Hidden").AddComponent<Probe>();
        w.CreateObject("Doomed").AddComponent<Probe>();
        auto& sleeper = w.CreateObject("Sleeper");
        sleeper.AddComponent<Probe>();
        sleeper.SetActive(false);
    });
    ASSERT_TRUE(world().scenes().LoadSceneNow("One"));
    Step();
    // Sleeper wakes inside First's Awake, at the SetActive call, which puts its two events ahead
    // of First:OnEnable. Doomed never woke, so it gets no OnDisable or OnDestroy either.
    EXPECT_EQ(Probe::Events(), (Events{"First:Awake", "Sleeper:Awake", "Sleeper:OnEnable", "First:OnEnable",
                                       "First:Start", "Sleeper:Start", "First:Update", "Sleeper:Update"}));
    EXPECT_EQ(world().FindIncludingInactive("Doomed"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnlyWhenFirstActivated) {
    auto& parent = Make("Parent");
    parent.SetActive(false);
    auto& child = MakeWith<Probe>("Child", &parent);
    // Between BeginConstruction and EndConstruction waking is held back. Without them the probe
    // would wake, and be enabled, before setEnabled(false) could run, and OnEnable would be
    // logged.
    world().BeginConstruction();
    MakeWith<Probe>("Disabled").setEnabled(false);
    world().EndConstruction();
    EXPECT_EQ(Probe::Events(), Events{"Disabled:Awake"})
        << "a disabled component on an active object is awake";
    Frames(2);
    EXPECT_TRUE(Probe::EventsOf("Child:").empty());

    Probe::Events().clear();
    parent.SetActive(true);
    // The child wakes within the SetActive call on its parent; Start and Update follow only in the
    // next frame.
    EXPECT_EQ(Probe::Events(), (Events{"Child:Awake", "Child:OnEnable"}));
    Step();
    EXPECT_EQ(Probe::EventsOf("Child:"),
              (Events{"Child:Awake", "Child:OnEnable", "Child:Start", "Child:Update"}));

    Probe::Events().clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Probe::Events(), (Events{"Child:OnDisable", "Child:OnEnable"})) << "Awake and Start run once";
    Step();
    EXPECT_EQ(Probe::EventsOf("Child:").back(), "Child:Update");
    EXPECT_EQ(child.started(), true);
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    auto& spawner = MakeWith<Probe>("Spawner");
    Step();
    Probe* spawned = nullptr;
    spawner.onUpdate = [&](Probe& p) {
        // Without this guard the second frame would spawn another object under the same name and
        // spoil the expected list.
        if (!spawned) {
            spawned = &p.world().CreateObject("Spawned").AddComponent<Probe>();
            // Awake and OnEnable have already run by the time AddComponent returns, so the spawner
            // gets a component that is ready to use.
            EXPECT_EQ(Probe::EventsOf("Spawned:"), (Events{"Spawned:Awake", "Spawned:OnEnable"}));
        }
    };
    Probe::Events().clear();
    Step();
    EXPECT_EQ(Probe::EventsOf("Spawned:"), (Events{"Spawned:Awake", "Spawned:OnEnable"}))
        << "no Update in the frame it was created";
    Step();
    EXPECT_EQ(Probe::EventsOf("Spawned:"),
              (Events{"Spawned:Awake", "Spawned:OnEnable", "Spawned:Start", "Spawned:Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredButHandlesReadNullAtOnce) {
    auto& parent = MakeWith<Probe>("Parent");
    auto& child = MakeWith<Probe>("Child", &parent.gameObject());
    auto& other = MakeWith<Probe>("Other");
    Step();
    engine::Handle<engine::GameObject> parentHandle(&parent.gameObject());
    engine::Handle<engine::GameObject> childHandle(&child.gameObject());
    engine::Handle<Probe> childProbe(&child);

    Probe::Events().clear();
    other.onUpdate = [&](Probe& p) {
        if (parentHandle) {
            // The reference is taken first because the handle reads null after the first Destroy,
            // so the second call could not go through it.
            engine::GameObject& doomed = *parentHandle;
            p.world().Destroy(doomed);
            p.world().Destroy(doomed); // twice is harmless
            EXPECT_FALSE(parentHandle);
            EXPECT_FALSE(childHandle) << "children go with their parent";
            EXPECT_FALSE(childProbe);
            EXPECT_EQ(p.world().Find("Parent"), nullptr);
            // The text Parent:OnD picks out both OnDisable and OnDestroy.
            EXPECT_EQ(Probe::EventsOf("Parent:OnD"), Events{})
                << "OnDisable/OnDestroy wait for the frame end";
        }
    };
    bool lateUpdateSawNoDestroy = false;
    other.onLateUpdate = [&](Probe&) {
        // The log was cleared before this frame, so Other:Update is its only entry here. In later
        // frames the count is higher and the flag keeps the value from the frame of the
        // destruction.
        if (!parentHandle && Probe::EventsOf("Other:").size() == 1) {
            lateUpdateSawNoDestroy = Probe::EventsOf("Parent:OnD").empty();
        }
    };
    Step();
    EXPECT_TRUE(lateUpdateSawNoDestroy);
    EXPECT_EQ(Probe::EventsOf("Parent:OnD"), (Events{"Parent:OnDisable", "Parent:OnDestroy"}));
    EXPECT_EQ(Probe::EventsOf("Child:OnD"), (Events{"Child:OnDisable", "Child:OnDestroy"}));
    // Only Other is left at the top level; the parent took its child with it.
    EXPECT_EQ(world().sceneRoots().size(), 1u);
    Step();
    EXPECT_FALSE(parentHandle) << "a freed object still reads null";
    EXPECT_EQ(parentHandle, nullptr);
}

TEST_F(LifecycleTest, ObjectDestroyedEarlierInTheFrameGetsNoMoreUpdates) {
    auto& first = MakeWith<Probe>("First");
    auto& second = MakeWith<Probe>("Second");
    Step();
    // First was made earlier and so updates earlier. Second loses its Update in this very frame,
    // but because it had woken it still gets OnDisable and OnDestroy.
    first.onUpdate = [&](Probe& p) {
        p.world().Destroy(second.gameObject());
    };
    Probe::Events().clear();
    Step();
    EXPECT_EQ(Probe::EventsOf("Second:"), (Events{"Second:OnDisable", "Second:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingComponentsAndObjectsInsideOnDestroyIsSafe) {
    auto& a = MakeWith<Probe>("A");
    auto& b = MakeWith<Probe>("B");
    auto& c = MakeWith<Probe>("C");
    auto& extra = c.gameObject().AddComponent<Probe>();
    // Two probes sit on C, and without a label of its own this one would log under the same name
    // as the other.
    extra.label = "Extra";
    a.onDestroy = [&](Probe& p) {
        p.world().Destroy(b.gameObject());
        p.world().Destroy(extra);
        p.world().Destroy(p.gameObject()); // itself again
    };
    Step();
    Probe::Events().clear();
    world().Destroy(a.gameObject());
    Step();
    // A was destroyed before the frame began, so it has no Update. What its OnDestroy asks for is
    // finished in the same frame end, the Extra component ahead of B although B was asked for
    // first, and the repeated request for A adds no second pair of events.
    EXPECT_EQ(Probe::Events(), (Events{"B:Update", "C:Update", "Extra:Update", "A:OnDisable", "A:OnDestroy",
                                       "Extra:OnDisable", "Extra:OnDestroy", "B:OnDisable", "B:OnDestroy"}));
    EXPECT_EQ(c.gameObject().GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(world().sceneRoots().size(), 1u);
}

TEST_F(LifecycleTest, DestroyedComponentIsGoneFromQueriesAtOnce) {
    auto& holder = Make("Holder");
    auto& p = holder.AddComponent<Probe>();
    world().Destroy(p);
    EXPECT_EQ(holder.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(holder.GetComponentsInChildren<Probe>().empty());
    Step();
    // The component vanishes from queries right away, but the object's own list is checked only
    // after the frame end, when the removal is carried out.
    EXPECT_TRUE(holder.components().empty());
}

TEST_F(LifecycleTest, KeptAliveObjectsSurviveSceneLoadsWithoutLifecycleSteps) {
    DefineScene("One", [](engine::World& w) {
        auto& room = w.CreateObject("Room");
        w.CreateObject("Music", &room).AddComponent<Probe>();
    });
    DefineScene("Two", [](engine::World& w) { w.CreateObject("Hall"); });
    ASSERT_TRUE(world().scenes().LoadSceneNow("One"));
    engine::GameObject* music = world().Find("/Room/Music");
    ASSERT_TRUE(music);
    music->transform().setLocalPosition({1, 2, 0});
    world().DontDestroyOnLoad(*music);
    EXPECT_EQ(music->path(), "/Music") << "kept-alive objects move to the top level";
    EXPECT_TRUE(music->persistent());
    // This frame uses up Music's Start, so the log after the switch can show that no lifecycle
    // step is repeated.
    Step();
    Probe::Events().clear();

    ASSERT_TRUE(world().scenes().LoadSceneNow("Two"));
    Step();
    EXPECT_EQ(world().Find("/Music"), music);
    EXPECT_EQ(music->transform().position(), glm::vec3(1, 2, 0));
    // Neither OnDisable nor a second Awake or Start: the object simply goes on updating, at the
    // same address and position.
    EXPECT_EQ(Probe::Events(), Events{"Music:Update"});
    EXPECT_EQ(world().Find("Room"), nullptr);
    ASSERT_EQ(world().Roots().size(), 2u);
    EXPECT_EQ(world().Roots()[0]->name(), "Hall") << "scene objects come before kept-alive ones";
}

TEST_F(LifecycleTest, ObjectsMadeWhileTheOldSceneIsTornDownBelongToTheNewScene) {
    DefineScene("One", [](engine::World& w) {
        // The callback runs while scene One is being torn down. Leftover must not be swept away
        // with that scene, and it must wake exactly once.
        w.CreateObject("A").AddComponent<Probe>().onDestroy = [](Probe& p) {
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
    EXPECT_EQ(Probe::EventsOf("Leftover:"),
              (Events{"Leftover:Awake", "Leftover:OnEnable", "Leftover:Start", "Leftover:Update"}));
}

} // namespace

/*
 * Pins the order in which components receive Awake, OnEnable, Start and Update when objects are
 * loaded, activated or created at run time. Probe components write their callbacks into one shared
 * log as "name:event", and the tests compare that log, or the part with a given prefix, after
 * stepping the world. The log is cleared between phases so that a comparison covers only what came
 * after.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using support::Probe;
using Events = std::vector<std::string>;

class ComponentTest : public support::WorldFixture {};

TEST_F(ComponentTest, AwakeMayDeactivateOrDestroyObjectsLaterInTheSceneAndTheyNeverWake) {
    DefineScene("One", [](engine::World& w) {
        w.CreateObject("First").AddComponent<Probe>().onAwake = [](Probe& p) {
            p.world().Find("Hidden")->SetActive(false);
            p.world().Destroy(*p.world().Find("Doomed"));
            // Activating Sleeper wakes it right inside First's Awake, which is why both Sleeper
            // events come before First:OnEnable in the expected list.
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
    EXPECT_EQ(Probe::Events(), (Events{"First:Awake", "Sleeper:Awake", "Sleeper:OnEnable", "First:OnEnable",
                                       "First:Start", "Sleeper:Start", "First:Update", "Sleeper:Update"}));
    EXPECT_EQ(world().FindIncludingInactive("Doomed"), nullptr);
}

TEST_F(ComponentTest, InactiveObjectsWakeOnlyWhenFirstActivated) {
    auto& parent = Make("Parent");
    parent.SetActive(false);
    auto& child = MakeWith<Probe>("Child", &parent);
    // Holds back the callbacks until EndConstruction. Otherwise the Probe would wake and be
    // enabled as soon as it was added, before setEnabled(false) could take effect.
    world().BeginConstruction();
    MakeWith<Probe>("Disabled").setEnabled(false);
    world().EndConstruction();
    EXPECT_EQ(Probe::Events(), Events{"Disabled:Awake"})
        << "a disabled component on an active object is awake";
    Frames(2);
    EXPECT_TRUE(Probe::EventsOf("Child:").empty());

    Probe::Events().clear();
    parent.SetActive(true);
    EXPECT_EQ(Probe::Events(), (Events{"Child:Awake", "Child:OnEnable"}));
    Step();
    EXPECT_EQ(Probe::EventsOf("Child:"),
              (Events{"Child:Awake", "Child:OnEnable", "Child:Start", "Child:Update"}));

    // From here on the child has already been awake, so switching the parent off and on gives only
    // the OnDisable and OnEnable pair.
    Probe::Events().clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Probe::Events(), (Events{"Child:OnDisable", "Child:OnEnable"})) << "Awake and Start run once";
    Step();
    EXPECT_EQ(Probe::EventsOf("Child:").back(), "Child:Update");
    EXPECT_EQ(child.started(), true);
}

TEST_F(ComponentTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    auto& spawner = MakeWith<Probe>("Spawner");
    Step();
    Probe* spawned = nullptr;
    spawner.onUpdate = [&](Probe& p) {
        // Spawns only once; without this check the second step would create another "Spawned" and
        // add its events to the same prefix.
        if (!spawned) {
            spawned = &p.world().CreateObject("Spawned").AddComponent<Probe>();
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

} // namespace

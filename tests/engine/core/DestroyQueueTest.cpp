/*
 * Checks that destroying an object or component takes effect in two stages. Handles and lookups
 * stop finding it at once, while OnDisable, OnDestroy and the actual removal wait for the end of
 * the frame. The tests call Destroy from Update, from OnDestroy and from outside a step, then read
 * the Probe log to see which callbacks ran and in what order.
 */
#include "engine/core/DestroyQueue.h"

#include "engine/core/World.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using support::Probe;
using Events = std::vector<std::string>;

class DestroyQueueTest : public support::WorldFixture {};

TEST_F(DestroyQueueTest, DestroyIsDeferredButHandlesReadNullAtOnce) {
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
            // The reference is taken first because the handle reads null right after the first
            // Destroy, and the second call still needs the object. It stays valid until the frame
            // ends.
            engine::GameObject& doomed = *parentHandle;
            p.world().Destroy(doomed);
            p.world().Destroy(doomed); // twice is harmless
            EXPECT_FALSE(parentHandle);
            EXPECT_FALSE(childHandle) << "children go with their parent";
            EXPECT_FALSE(childProbe);
            EXPECT_EQ(p.world().Find("Parent"), nullptr);
            // The prefix "OnD" matches both OnDisable and OnDestroy.
            EXPECT_EQ(Probe::EventsOf("Parent:OnD"), Events{})
                << "OnDisable/OnDestroy wait for the frame end";
        }
    };
    bool lateUpdateSawNoDestroy = false;
    other.onLateUpdate = [&](Probe&) {
        // Limits the check to the frame of the destruction, when the freshly cleared log holds a
        // single event of Other.
        if (!parentHandle && Probe::EventsOf("Other:").size() == 1) {
            lateUpdateSawNoDestroy = Probe::EventsOf("Parent:OnD").empty();
        }
    };
    Step();
    EXPECT_TRUE(lateUpdateSawNoDestroy);
    EXPECT_EQ(Probe::EventsOf("Parent:OnD"), (Events{"Parent:OnDisable", "Parent:OnDestroy"}));
    EXPECT_EQ(Probe::EventsOf("Child:OnD"), (Events{"Child:OnDisable", "Child:OnDestroy"}));
    EXPECT_EQ(world().sceneRoots().size(), 1u);
    Step();
    EXPECT_FALSE(parentHandle) << "a freed object still reads null";
    EXPECT_EQ(parentHandle, nullptr);
}

TEST_F(DestroyQueueTest, ObjectDestroyedEarlierInTheFrameGetsNoMoreUpdates) {
    auto& first = MakeWith<Probe>("First");
    auto& second = MakeWith<Probe>("Second");
    Step();
    first.onUpdate = [&](Probe& p) {
        // First updates before Second, so Second must lose the Update it was about to get in this
        // very frame.
        p.world().Destroy(second.gameObject());
    };
    Probe::Events().clear();
    Step();
    EXPECT_EQ(Probe::EventsOf("Second:"), (Events{"Second:OnDisable", "Second:OnDestroy"}));
}

TEST_F(DestroyQueueTest, DestroyingComponentsAndObjectsInsideOnDestroyIsSafe) {
    auto& a = MakeWith<Probe>("A");
    auto& b = MakeWith<Probe>("B");
    auto& c = MakeWith<Probe>("C");
    auto& extra = c.gameObject().AddComponent<Probe>();
    // Gives this Probe its own prefix in the log, as it sits on the same object as c.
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
    // A's callbacks run once although A was requested again from its own OnDestroy. What that
    // OnDestroy queued is handled in the same step, with the component Extra before the object B.
    EXPECT_EQ(Probe::Events(), (Events{"B:Update", "C:Update", "Extra:Update", "A:OnDisable", "A:OnDestroy",
                                       "Extra:OnDisable", "Extra:OnDestroy", "B:OnDisable", "B:OnDestroy"}));
    EXPECT_EQ(c.gameObject().GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(world().sceneRoots().size(), 1u);
}

TEST_F(DestroyQueueTest, DestroyedComponentIsGoneFromQueriesAtOnce) {
    auto& holder = Make("Holder");
    auto& p = holder.AddComponent<Probe>();
    world().Destroy(p);
    EXPECT_EQ(holder.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(holder.GetComponentsInChildren<Probe>().empty());
    Step();
    EXPECT_TRUE(holder.components().empty());
}

} // namespace

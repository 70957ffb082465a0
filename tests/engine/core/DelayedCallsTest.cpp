/*
 * Schedules operations by name on Probe components and checks when, in what order and whether they
 * run. Invoke queues a call in game time, the frame steps let it come due, and CancelInvoke or the
 * destruction of the target removes it first. The proof is the Probe log, in which an operation
 * that ran leaves one entry.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/World.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using support::Probe;

// Delayed calls by operation name.
class InvokeTest : public support::WorldFixture {
protected:
    InvokeTest() : owner(MakeWith<Probe>("Owner")) {}
    Probe& owner;
};

TEST_F(InvokeTest, CallsTheOperationAfterTheDelayInGameTime) {
    owner.Invoke("Ping", 0.5f);
    EXPECT_TRUE(owner.IsInvoking("Ping"));
    // The call must not have run after 29 frames and must have run after 31. The spare frame
    // absorbs rounding in the summed frame times.
    Frames(29);
    EXPECT_TRUE(Probe::EventsOf("Owner:Ping").empty());
    Step();
    Step();
    EXPECT_EQ(Probe::EventsOf("Owner:Ping").size(), 1u);
    EXPECT_FALSE(owner.IsInvoking("Ping"));

    world().time().setTimeScale(0.0f);
    owner.Invoke("Ping", 0.1f);
    Frames(60);
    EXPECT_EQ(Probe::EventsOf("Owner:Ping").size(), 1u) << "stopped time holds delayed calls";
}

TEST_F(InvokeTest, CancelInvokeByNameOrAll) {
    owner.Invoke("Ping", 0.1f);
    owner.Invoke("Count", 0.1f);
    owner.CancelInvoke("Ping");
    EXPECT_FALSE(owner.IsInvoking("Ping"));
    EXPECT_TRUE(owner.IsInvoking("Count"));
    Frames(10);
    EXPECT_TRUE(Probe::EventsOf("Owner:Ping").empty());
    EXPECT_EQ(Probe::EventsOf("Owner:Count").size(), 1u);

    owner.Invoke("Ping", 0.1f);
    owner.Invoke("Count", 0.2f);
    owner.CancelInvoke();
    Frames(20);
    EXPECT_TRUE(Probe::EventsOf("Owner:Ping").empty());
    // Still the one run from the first half, so the second Count was cancelled too.
    EXPECT_EQ(Probe::EventsOf("Owner:Count").size(), 1u);
}

TEST_F(InvokeTest, CallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
    auto& other = MakeWith<Probe>("Other");
    owner.onPing = [&](Probe&) {
        other.CancelInvoke("Count");
    };
    owner.Invoke("Ping", 0.05f);
    other.Invoke("Count", 0.05f); // due in the same frame, after Ping
    Frames(10);
    EXPECT_EQ(Probe::EventsOf("Owner:Ping").size(), 1u);
    EXPECT_TRUE(Probe::EventsOf("Other:Count").empty());
}

TEST_F(InvokeTest, CallsDueInOneFrameRunInDueOrderTiesInScheduleOrder) {
    auto& other = MakeWith<Probe>("Other");
    owner.Invoke("Count", 0.03f);
    other.Invoke("Ping", 0.02f);
    owner.Invoke("Ping", 0.02f);
    // One long step makes the three calls due together. Count was scheduled first but is due last,
    // at 0.03; the two Pings tie at 0.02 and keep their order of scheduling.
    Step(0.05);
    // Guards the iterator arithmetic below, which takes the last three entries because the log
    // also holds the lifecycle events.
    ASSERT_GE(Probe::Events().size(), 3u);
    const std::vector<std::string> calls(Probe::Events().end() - 3, Probe::Events().end());
    EXPECT_EQ(calls, (std::vector<std::string>{"Other:Ping", "Owner:Ping", "Owner:Count"}));
}

TEST_F(InvokeTest, DestroyedTargetAndUnknownOperationCallNothing) {
    owner.Invoke("Ping", 0.1f);
    owner.Invoke("NoSuchOperation", 0.1f);
    EXPECT_FALSE(owner.IsInvoking("NoSuchOperation"));
    world().Destroy(owner.gameObject());
    Frames(10);
    EXPECT_TRUE(Probe::EventsOf("Owner:Ping").empty());
}

} // namespace

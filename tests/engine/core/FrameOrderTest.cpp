/*
 * Checks the order in which one frame reaches services, components, sequences and delayed calls,
 * and where a scene switch notifies services. Services and probes append to the same log,
 * Probe::Events(), so steps of quite different objects can be compared as a single list. Each test
 * sets up its objects, clears the log, then runs one Step() or one scene load and reads the log
 * back. Setup also logs events, so the clear has to come right before the part being measured.
 */
#include "engine/core/Subsystem.h"
#include "engine/core/World.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using support::Probe;

// A service that writes its frame steps into the probes' event log.
class RecordingService : public engine::Subsystem {
public:
    explicit RecordingService(engine::World& world) : Subsystem(world) {}
    void EarlyUpdate() override;
    void PostUpdate() override { Probe::Events().push_back("service:PostUpdate"); }
    void EndFrame() override { Probe::Events().push_back("service:EndFrame"); }
    void OnSceneUnloaded() override { Probe::Events().push_back("service:OnSceneUnloaded"); }
};

// Made on first use from inside another service's step.
class LateService : public engine::Subsystem {
public:
    explicit LateService(engine::World& world) : Subsystem(world) {}
    void EarlyUpdate() override { Probe::Events().push_back("late:EarlyUpdate"); }
};

void RecordingService::EarlyUpdate() {
    Probe::Events().push_back("service:EarlyUpdate");
    // Asking for the service creates it in the first frame. In the next frame the same call finds
    // it already there, so late:EarlyUpdate is still logged once per frame.
    world().service<LateService>();
}

engine::Sequence OneStep() {
    co_await engine::NextFrame{};
    Probe::Events().push_back("sequence");
}

class FrameOrderTest : public support::WorldFixture {};

TEST_F(FrameOrderTest, StepsRunInTheDocumentedOrder) {
    world().service<RecordingService>();
    auto& a = MakeWith<Probe>("A");
    auto& b = MakeWith<Probe>("B");
    // The probe logs no LateUpdate of its own, so the callback writes the entry.
    a.onLateUpdate = [](Probe&) {
        Probe::Events().push_back("A:LateUpdate");
    };
    Probe::Events().clear();
    // This first frame also gets Start out of the way, which keeps it out of the exact list
    // compared after the second frame.
    Step();
    EXPECT_EQ(Probe::EventsOf("late:"), std::vector<std::string>{"late:EarlyUpdate"})
        << "a service made during another's step takes part in the same frame";
    a.StartSequence(OneStep());
    a.Invoke("Ping", 0.0f);
    // B destroys itself in its Update, yet its OnDisable and OnDestroy are expected only after
    // A:LateUpdate, because destruction waits for the end of the frame. They still come before the
    // services' EndFrame.
    b.onUpdate = [](Probe& p) {
        p.world().Destroy(p.gameObject());
    };
    Probe::Events().clear();
    Step();
    EXPECT_EQ(Probe::Events(),
              (std::vector<std::string>{"service:EarlyUpdate", "late:EarlyUpdate", "A:Update", "B:Update",
                                        "sequence", "A:Ping", "service:PostUpdate", "A:LateUpdate",
                                        "B:OnDisable", "B:OnDestroy", "service:EndFrame"}));
}

TEST_F(FrameOrderTest, ServicesHearOfASceneUnloadBeforeTheNewSceneWakes) {
    world().service<RecordingService>();
    DefineScene("One", [](engine::World& w) { w.CreateObject("Old").AddComponent<Probe>(); });
    DefineScene("Two", [](engine::World& w) { w.CreateObject("New").AddComponent<Probe>(); });
    ASSERT_TRUE(world().scenes().LoadSceneNow("One"));
    // LoadSceneNow switches inside the call, so no Step() is needed. Clearing here drops what
    // loading One logged.
    Probe::Events().clear();
    ASSERT_TRUE(world().scenes().LoadSceneNow("Two"));
    EXPECT_EQ(Probe::Events(),
              (std::vector<std::string>{"Old:OnDisable", "Old:OnDestroy", "service:OnSceneUnloaded",
                                        "New:Awake", "New:OnEnable"}));
}

TEST_F(FrameOrderTest, AsyncLoadReportsProgressThenSwitches) {
    DefineScene("Next", [](engine::World& w) { w.CreateObject("There"); });
    auto op = world().scenes().LoadSceneAsync("Next");
    ASSERT_TRUE(op);
    EXPECT_FALSE(world().scenes().LoadSceneAsync("Missing"));
    std::vector<float> progress;
    while (!op->isDone) {
        Step();
        progress.push_back(op->progress);
        ASSERT_LT(progress.size(), 10u);
    }
    EXPECT_GE(progress.size(), 2u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(op->failed);
    EXPECT_TRUE(world().Find("There"));
}

} // namespace

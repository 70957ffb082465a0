/*
 * Covers the world's frame order, its services, scene switches as services see them, and the
 * notice sent when the program closes. For the order tests, services and probes push strings into
 * one event log, so a single list shows how their steps interleave. The service tests follow one
 * rule through its cases: a type has one instance per world, made by first use or by AddService,
 * whichever comes first, and a mistake is reported as an assertion message while the caller still
 * gets a usable reference. Those messages are captured and compared word for word or counted.
 */
#include "engine/core/World.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/Subsystem.h"
#include "engine/platform/AssertCapture.h"
#include "engine/platform/PersistentStore.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using support::Probe;
using Events = std::vector<std::string>;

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
    // The first frame makes LateService while the services are being stepped; later frames get the
    // same one back.
    world().service<LateService>();
}

engine::Sequence OneStep() {
    co_await engine::NextFrame{};
    Probe::Events().push_back("sequence");
}

class FrameOrderTest : public support::WorldFixture {};

TEST_F(FrameOrderTest, StepsRunInTheDocumentedOrder) {
    // Created ahead of the probes, so it takes part from the first Step on.
    world().service<RecordingService>();
    auto& a = MakeWith<Probe>("A");
    auto& b = MakeWith<Probe>("B");
    a.onLateUpdate = [](Probe&) {
        Probe::Events().push_back("A:LateUpdate");
    };
    Probe::Events().clear();
    Step();
    EXPECT_EQ(Probe::EventsOf("late:"), std::vector<std::string>{"late:EarlyUpdate"})
        << "a service made during another's step takes part in the same frame";
    a.StartSequence(OneStep());
    // A delay of 0 does not call Ping here: the log is cleared below and Ping still appears, in
    // the next Step and after the sequence.
    a.Invoke("Ping", 0.0f);
    b.onUpdate = [](Probe& p) {
        // Destroying from Update is put off. B's OnDisable and OnDestroy come only after A's
        // LateUpdate, and before the services' EndFrame.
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
    Probe::Events().clear();
    ASSERT_TRUE(world().scenes().LoadSceneNow("Two"));
    // LoadSceneNow switches within the call, with no Step. That is why New has its Awake and
    // OnEnable here but no Start yet.
    EXPECT_EQ(Probe::Events(),
              (std::vector<std::string>{"Old:OnDisable", "Old:OnDestroy", "service:OnSceneUnloaded",
                                        "New:Awake", "New:OnEnable"}));
}

TEST_F(FrameOrderTest, AsyncLoadReportsProgressThenSwitches) {
    DefineScene("Next", [](engine::World& w) { w.CreateObject("There"); });
    auto op = world().scenes().LoadSceneAsync("Next");
    ASSERT_TRUE(op);
    // An unknown name gives an empty result at once, not an operation that fails later.
    EXPECT_FALSE(world().scenes().LoadSceneAsync("Missing"));
    std::vector<float> progress;
    while (!op->isDone) {
        Step();
        progress.push_back(op->progress);
        // ASSERT leaves the test, so a load that never finishes cannot keep this loop going.
        ASSERT_LT(progress.size(), 10u);
    }
    // Two or more steps show that the load is spread over frames; a switch within a single one
    // would give one entry.
    EXPECT_GE(progress.size(), 2u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(op->failed);
    EXPECT_TRUE(world().Find("There"));
}

using engine::AssertCapture;
using engine::Prefs;
using engine::World;

// Settings like the program's: the store and the device must be installed before use.
engine::WorldSettings ProgramSettings() {
    engine::WorldSettings settings;
    // With this set, using a service that was not installed is reported, though the default is
    // still made. Without it, first use makes the default with no message.
    settings.requireInstalledServices = true;
    return settings;
}

TEST(WorldServices, AServiceIsMadeOnFirstUseAndThenTheSameOne) {
    World world;
    Prefs& first = world.service<Prefs>();
    EXPECT_EQ(&world.service<Prefs>(), &first);
    EXPECT_EQ(world.findService<Prefs>(), &first);
    EXPECT_EQ(world.findService<engine::Device>(), nullptr) << "finding makes nothing";
}

TEST(WorldServices, InstallingASecondOfATypeIsAnErrorAndTheFirstStays) {
    AssertCapture capture;
    World world;
    Prefs& installed = world.AddService(std::make_unique<Prefs>(world, engine::PersistentStore::InMemory()));
    // The second instance is not taken: the reference returned is the first one, so callers must
    // go on with the result, not with what they passed in.
    Prefs& again = world.AddService(std::make_unique<Prefs>(world, engine::PersistentStore::InMemory()));
    EXPECT_EQ(&again, &installed);
    EXPECT_EQ(&world.service<Prefs>(), &installed);
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{
                                      "World::AddService(): engine::Prefs is there already (installed twice, "
                                      "or used before it was installed)"});
}

// The order mistake the check is for: the store read (and so made in memory) before the program
// installed the one on disk.
TEST(WorldServices, InstallingAfterFirstUseIsTheSameError) {
    AssertCapture capture;
    World world;
    Prefs& made = world.service<Prefs>();
    EXPECT_EQ(&world.AddService(std::make_unique<Prefs>(world, engine::PersistentStore::InMemory())), &made);
    // The one message comes from AddService; the first use above it was no error in a world with
    // default settings.
    ASSERT_EQ(capture.Messages().size(), 1u);
}

TEST(WorldServices, WhereTheProgramInstallsThemUsingOneBeforeIsAnError) {
    AssertCapture capture;
    World world(ProgramSettings());
    // Reported here, yet the call returns a working Prefs. The value set is read back by the next
    // line from the same instance, and that second use adds no message.
    world.service<Prefs>().SetInt("CurrentLevel", 2);
    EXPECT_EQ(world.service<Prefs>().GetInt("CurrentLevel"), 2) << "the guard makes the default";
    EXPECT_EQ(
        capture.Messages(),
        std::vector<std::string>{"World::service(): engine::Prefs is not installed; the program installs "
                                 "it with AddService before it is used"});
    (void)world.service<engine::Device>();
    // Device has not been used in this world before, so it is reported on its own account, beside
    // the one message for Prefs.
    EXPECT_EQ(capture.Messages().size(), 2u);
}

TEST(WorldServices, InstalledFirstTheyAreNoError) {
    AssertCapture capture;
    World world(ProgramSettings());
    Prefs& installed = world.AddService(std::make_unique<Prefs>(world, engine::PersistentStore::InMemory()));
    EXPECT_EQ(&world.service<Prefs>(), &installed);
    EXPECT_TRUE(capture.Messages().empty());
}

TEST(WorldServices, ANullServiceIsAnErrorAndTheDefaultIsInstalled) {
    AssertCapture capture;
    World world;
    // The type comes from the pointer, which is why even a null one tells the world which default
    // to make.
    Prefs& prefs = world.AddService(std::unique_ptr<Prefs>());
    EXPECT_EQ(world.findService<Prefs>(), &prefs);
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"World::AddService(): null engine::Prefs"});
}

// Closing the program: every started, active and enabled behaviour hears it once, in update order,
// with the scene still whole; one not yet started, disabled or inactive does not.
TEST_F(FrameOrderTest, ApplicationQuitReachesEveryRunningBehaviourOnce) {
    DefineScene("Room", [](engine::World& w) {
        w.CreateObject("A").AddComponent<Probe>();
        // Each of the next objects fails one condition: Off is disabled, Hidden is inactive, and
        // Late, made by B, has not started.
        w.CreateObject("Off").AddComponent<Probe>().setEnabled(false);
        auto& hidden = w.CreateObject("Hidden");
        hidden.AddComponent<Probe>();
        hidden.SetActive(false);
        auto& b = w.CreateObject("B").AddComponent<Probe>();
        b.onUpdate = [](Probe& p) {
            if (!p.world().Find("Late")) {
                p.world().CreateObject("Late").AddComponent<Probe>(); // starts next frame
            }
        };
    });
    ASSERT_TRUE(world().scenes().LoadSceneNow("Room"));
    // One frame starts A and B. Late is created during it by B's Update, so it is still waiting
    // for its Start when the quit arrives; a second Step would put it in the list.
    Step();
    Probe::Events().clear();
    world().ApplicationQuit();
    EXPECT_EQ(Probe::Events(), (Events{"A:OnApplicationQuit", "B:OnApplicationQuit"}));
    EXPECT_TRUE(world().Find("A")) << "nothing is torn down by it";
}

} // namespace

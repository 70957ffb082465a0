/*
 * Checks how an Animator plays clips: sampling tracks onto the objects below it, firing events on
 * components, switching states and being copied. Clips are mostly parsed from inline JSON and
 * given to an animator on the fixture's root object, and stepping the world then moves the clip
 * time. Events are observed through probe components whose operations are registered under the
 * names the clips use. Sprites and clip files come from a temporary directory that serves as the
 * asset root for one test.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteRenderer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// Receives animation events.
class EventProbe : public Behaviour {
public:
    std::vector<std::string> calls;
    std::vector<int> ints;
    std::string lastString;
    float lastFloat = 0.0f;
    // Run by Switch, so that a test can change the animator's state from inside an event.
    std::function<void()> onSwitch;

    void Tick() { calls.push_back("Tick"); }
    void Count(int n) {
        calls.push_back("Count");
        ints.push_back(n);
    }
    void Say(std::string s) {
        calls.push_back("Say");
        lastString = std::move(s);
    }
    void Scale(float f) {
        calls.push_back("Scale");
        lastFloat = f;
    }
    void Switch() {
        // Logged before the hook runs, so the call is on record whatever the hook does to the
        // animator.
        calls.push_back("Switch");
        if (onSwitch) {
            onSwitch();
        }
    }
};
// Clips name their functions as text, so the operation names here must match the "function" values
// in the JSON. The constant exists to make the registration run during static initialization,
// before the tests start.
const bool probeRegistered = RegisterType<EventProbe>("AnimatorTestEventProbe", [](auto& t) {
    t.op("Tick", &EventProbe::Tick);
    t.op("Count", &EventProbe::Count);
    t.op("Say", &EventProbe::Say);
    t.op("Scale", &EventProbe::Scale);
    t.op("Switch", &EventProbe::Switch);
});

// A second receiver type with one of the same operations: events reach every component that has it.
class OtherProbe : public Behaviour {
public:
    int ticks = 0;
    void Tick() { ++ticks; }
};
const bool otherRegistered =
    RegisterType<OtherProbe>("AnimatorTestOtherProbe", [](auto& t) { t.op("Tick", &OtherProbe::Tick); });

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // The process id and the fixture's address keep test processes that run side by side out
        // of each other's files.
        dir =
            std::filesystem::temp_directory_path() / ("playtown-anim-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dir / "art");
        for (const char* name : {"open", "closed"}) {
            // The stream is a temporary, closed at the end of the statement, so the file is
            // complete before a clip refers to it.
            std::ofstream(dir / "art" / (std::string(name) + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"></svg>)";
        }
        // Sprite paths such as "art/open.svg" are relative to this root, so it must be set before
        // a clip that uses them is parsed.
        world.service<Assets>().setRoot(dir);
    }
    ~AnimatorTest() override { std::filesystem::remove_all(dir); }

    std::shared_ptr<const AnimationClip> Clip(const std::string& text) {
        std::string error;
        // The second argument serves as the name of a clip whose JSON has none, which is why a
        // test can call Play("clip").
        auto clip =
            AnimationClip::FromJson(nlohmann::json::parse(text), "clip", &world.service<Assets>(), error);
        EXPECT_TRUE(clip) << error;
        return clip;
    }

    // One object with an animator and an event probe, for event tests.
    Animator& Animated(std::initializer_list<std::shared_ptr<const AnimationClip>> clips) {
        // Adds a new probe and animator at each call, so call it once per test; probe is null
        // until then.
        probe = &root.AddComponent<EventProbe>();
        Animator& a = root.AddComponent<Animator>();
        a.clips = clips;
        return a;
    }

    std::filesystem::path dir;
    // Must stay declared before root, whose initializer creates an object in it.
    World world;
    GameObject& root = world.CreateObject("Door");
    EventProbe* probe = nullptr;
};

TEST_F(AnimatorTest, TracksAtGivenTimes) {
    GameObject& arm = world.CreateObject("Arm", &root);
    GameObject& hand = world.CreateObject("Hand", &arm);
    auto& handSprite = hand.AddComponent<SpriteRenderer>();
    auto& armMesh = arm.AddComponent<SkinnedSpriteMesh>();
    GameObject& light = world.CreateObject("Light", &root);
    auto& animator = root.AddComponent<Animator>();
    // Paths start at the animator's object: an empty one is the root itself and "Arm/Hand" goes
    // down through the children. The alpha track is checked on the arm's mesh and the color track
    // on the hand's sprite renderer, so both kinds of component are covered.
    animator.clips = {Clip(R"({"name": "Swing", "length": 2, "tracks": [
        {"path": "", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [2, 4, 0]}]},
        {"path": "Arm", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 90}]},
        {"path": "Arm", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 2, "value": 0}]},
        {"path": "Arm/Hand", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": [3, 2]}]},
        {"path": "Arm/Hand", "property": "color", "keys": [{"time": 0, "value": "#ff0000"}, {"time": 1, "value": [0, 0, 1, 0]}]},
        {"path": "Arm/Hand", "property": "sprite", "keys": [{"time": 0, "value": "art/closed.svg"}, {"time": 0.75, "value": "art/open.svg"}]},
        {"path": "Light", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 1.5, "value": true}]}
    ]})")};

    world.Step(0.5);
    // At 0.5 the position is halfway from (0, 0) to (2, 4), giving (1, 2). Rotation and alpha run
    // over two seconds and are a quarter done: 90 * 0.25 = 22.5 and 1 - 0.25 = 0.75. Scale goes
    // halfway from 1 to (3, 2), giving (2, 1.5), and red and alpha both fall from 1 to 0.5.
    EXPECT_NEAR(root.transform().localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(root.transform().localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_NEAR(armMesh.color.a, 0.75f, 1e-5f);
    EXPECT_NEAR(hand.transform().localScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(hand.transform().localScale().y, 1.5f, 1e-5f);
    EXPECT_NEAR(handSprite.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(handSprite.color.a, 0.5f, 1e-5f);
    ASSERT_TRUE(handSprite.sprite);
    EXPECT_EQ(handSprite.sprite->path, "art/closed.svg"); // stepped, not blended
    EXPECT_FALSE(light.activeSelf());

    world.Step(0.5); // t = 1: past the last position key, which holds
    // The sprite key at 0.75 has been passed, so the picture has changed over.
    EXPECT_EQ(handSprite.sprite->path, "art/open.svg");
    EXPECT_EQ(root.transform().localPosition(), glm::vec3(2, 4, 0));
    world.Step(0.5); // t = 1.5: the active key
    EXPECT_TRUE(light.activeSelf());
    world.Step(5.0); // a non-looping clip holds its last pose
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 90.0f, 1e-3f);
    // Only the pose stops at the end. After 6.5 seconds of a two-second clip the normalized time
    // has gone past 1 and is not clamped.
    EXPECT_GT(animator.normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenOnKeyBoundariesAndLargeSteps) {
    Animator& once = Animated({Clip(R"({"length": 1, "events": [
        {"time": 0, "function": "Tick"}, {"time": 0.5, "function": "Count", "int": 7},
        {"time": 1, "function": "Say", "string": "end"}]})")});
    // Steps that land exactly on the event times must not fire them twice.
    for (int i = 0; i < 8; ++i) {
        // Eight steps make two seconds, so the clip also runs a full second beyond its end, where
        // the event at 1 must not repeat. Quarters are exact in binary, so the steps really do
        // land on 0.5 and 1.
        world.Step(0.25);
    }
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Tick", "Count", "Say"}));
    EXPECT_EQ(probe->ints, std::vector<int>{7});
    EXPECT_EQ(probe->lastString, "end");

    // One step over the whole clip fires each event once, in time order.
    probe->calls.clear();
    // Giving a start time restarts the state even though it is the current one; Play with the name
    // alone lets a running state go on.
    once.Play("clip", 0.0f);
    world.Step(3.0);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Tick", "Count", "Say"}));
}

TEST_F(AnimatorTest, LoopingClipFiresAgainEachPass) {
    Animated({Clip(
        R"({"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Scale", "float": 2.5}]})")});
    world.Step(0.25);
    EXPECT_TRUE(probe->calls.empty());
    world.Step(1.0); // 1.25: crosses 0.5 of the first pass
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_FLOAT_EQ(probe->lastFloat, 2.5f);
    world.Step(0.125); // 1.375: second pass, event not yet reached
    EXPECT_EQ(probe->calls.size(), 1u);
    world.Step(0.125); // 1.5: reached exactly
    EXPECT_EQ(probe->calls.size(), 2u);
    // Going from 1.5 to 3.75 crosses the event at 2.5 and at 3.5, so a single step has to make two
    // calls.
    world.Step(2.25); // 3.75: passes 2 and 3 each fire once
    EXPECT_EQ(probe->calls.size(), 4u);
}

TEST_F(AnimatorTest, EventsReachEveryComponentWithTheOperation) {
    // Sits on the same object as the probe, and the one event must call Tick on both.
    auto& other = root.AddComponent<OtherProbe>();
    Animated({Clip(R"({"length": 1, "events": [{"time": 0.1, "function": "Tick"}]})")});
    world.Step(0.2);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"Tick"});
    EXPECT_EQ(other.ticks, 1);
}

TEST_F(AnimatorTest, AnEventThatSwitchesStateEndsTheFramesEvents) {
    Animator& a = Animated(
        {Clip(R"({"name": "Idle", "length": 1, "events": [
                                {"time": 0.1, "function": "Switch"}, {"time": 0.2, "function": "Tick"}]})"),
         Clip(R"({"name": "Fire", "length": 1, "events": [{"time": 0, "function": "Count", "int": 1}]})")});
    // Set after Animated, which creates the probe.
    probe->onSwitch = [&] {
        a.Play("Fire");
    };
    // The step covers both Idle events, but Switch at 0.1 leaves the state, so the Tick at 0.2 is
    // dropped. Fire's own event at time 0 waits for the next step instead of running in this one.
    world.Step(0.5);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"Switch"});
    EXPECT_EQ(a.currentState(), "Fire");
    world.Step(0.1); // the new state's first step fires its time-0 event
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Switch", "Count"}));
}

TEST_F(AnimatorTest, PlaySwitchesStateAndResetReturnsToTheDefaultPose) {
    auto& animator = root.AddComponent<Animator>();
    animator.clips = {
        Clip(
            R"({"name": "Idle", "length": 1, "loop": true, "tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [1, 0]}]}]})"),
        Clip(
            R"({"name": "Open", "length": 1, "tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 5]}, {"time": 1, "value": [0, 10]}]}]})")};
    // Without a call to Play, the first clip in the list is the current state.
    EXPECT_EQ(animator.currentState(), "Idle");
    world.Step(0.5);
    EXPECT_NEAR(root.transform().localPosition().x, 0.5f, 1e-5f);

    animator.Play("Open");
    EXPECT_EQ(animator.currentState(), "Open");
    // Open starts from its own time 0, so half a second in, y is halfway from 5 to 10.
    world.Step(0.5);
    EXPECT_NEAR(root.transform().localPosition().y, 7.5f, 1e-5f);
    animator.Play("Open"); // already playing: goes on
    world.Step(0.25);
    // The second Play did not rewind: 0.5 + 0.25 gives 0.75, where a restart would give 0.25.
    EXPECT_NEAR(animator.normalizedTime(), 0.75f, 1e-5f);
    EXPECT_EQ(animator.Describe()["state"], "Open");
    // An unknown name leaves the current state as it is.
    animator.Play("Missing");
    EXPECT_EQ(animator.currentState(), "Open");

    // No step follows before the checks, so the reset itself must apply Idle's first key and clear
    // the y that Open left behind.
    animator.ResetToStart();
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.0f);
    EXPECT_EQ(root.transform().localPosition(), glm::vec3(0.0f)); // start pose at once
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    auto& animator = root.AddComponent<Animator>();
    animator.clips = {Clip(
        R"({"length": 2, "tracks": [{"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 0, 40]}]}]})")};
    world.Step(1.0);
    animator.setEnabled(false);
    // Time spent disabled is not made up later. The clip stays at 1.0, where the angle is 40 * 1 /
    // 2 = 20, and half a second after enabling it is at 1.5, which gives 30.
    world.Step(0.5);
    EXPECT_NEAR(root.transform().localEulerAngles().z, 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(animator.stateTime(), 1.0f);
    animator.setEnabled(true);
    world.Step(0.5);
    EXPECT_NEAR(root.transform().localEulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsAnimation) {
    Animated({Clip(R"({"length": 1, "events": [{"time": 0.5, "function": "Tick"}]})")});
    world.time().setTimeScale(0.0f);
    // Would carry the clip well past its event at 0.5 if animation ran on unscaled time.
    world.Step(2.0);
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(AnimatorTest, LoadsClipFilesThroughTheAssetStore) {
    std::filesystem::create_directories(dir / "animations");
    std::ofstream(dir / "animations" / "LightAnimation.json")
        << R"({"length": 0.5, "loop": true, "tracks": [{"property": "sprite", "keys": [{"time": 0, "value": "art/open.svg"}]}]})";
    auto clip = world.service<Assets>().Load<AnimationClip>("animations/LightAnimation.json");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "LightAnimation"); // named after the file when it has no name
    EXPECT_TRUE(clip->loop);
    EXPECT_EQ(clip->path, "animations/LightAnimation.json");
    ASSERT_EQ(clip->tracks.size(), 1u);
    // The key holds the loaded sprite, not just its path as text.
    EXPECT_EQ(clip->tracks[0].keys[0].sprite->path, "art/open.svg");
}

TEST_F(AnimatorTest, CopiesShareTheClipListAndStartInTheDefaultState) {
    std::filesystem::create_directories(dir / "animations");
    std::ofstream(dir / "animations" / "Idle.json") << R"({"length": 1, "loop": true})";
    std::ofstream(dir / "animations" / "Wave.json") << R"({"length": 1})";
    auto& animator = root.AddComponent<Animator>();
    animator.clips = {world.service<Assets>().Load<AnimationClip>("animations/Idle.json"),
                      world.service<Assets>().Load<AnimationClip>("animations/Wave.json")};
    // Moves the original off its default state, so that the copy's Idle shows the current state is
    // not copied along.
    animator.Play("Wave");
    GameObject& copy = world.Instantiate(root);
    auto* c = copy.GetComponent<Animator>();
    ASSERT_TRUE(c);
    ASSERT_EQ(c->clips.size(), 2u);
    // Compares pointers: the copy refers to the very same clip object, not to an equal one.
    EXPECT_EQ(c->clips[1], animator.clips[1]);
    EXPECT_EQ(c->currentState(), "Idle");
}

} // namespace
} // namespace engine

/*
 * Checks lights that switch between two animator states and store their state under a key made
 * from the object's own name. Two such objects share one store in the test, so a press on one must
 * leave the other's animation and key alone.
 */
#include "game/props/tap/StageAnimation.h"

#include "engine/anim/Animator.h"
#include "tests/game/props/tap/TapPropsFixture.h"

namespace game::test {
namespace {

using StageAnimationTest = TapPropsFixture;

TEST_F(StageAnimationTest, StageLightsWithDifferentNamesKeepSeparateStates) {
    // The key is the object's name followed directly by "isLightOn", so a renamed object would
    // start without its stored state.
    prefs().SetInt("LeftLightsisLightOn", 1);
    auto makeLights = [&](const std::string& name, float x) -> StageAnimation& {
        engine::GameObject& object = MakeObject(name, {x, 3.0f});
        auto& animator = object.AddComponent<engine::Animator>();
        animator.clips = {LoopingClip("LightsIdle"), LoopingClip("LightsOn"), LoopingClip("LightsOff")};
        auto& lights = object.AddComponent<StageAnimation>();
        lights.animationClipToPlay = {LoopingClip("LightsOn"), LoopingClip("LightsOff")};
        return lights;
    };
    StageAnimation& left = makeLights("LeftLights", -3.0f);
    StageAnimation& right = makeLights("RightLights", 3.0f);
    Begin();
    auto state = [](StageAnimation& s) {
        return s.GetComponent<engine::Animator>()->currentState();
    };
    EXPECT_EQ(state(left), "LightsOn");
    // Nothing is stored for the right lights, which counts as off.
    EXPECT_EQ(state(right), "LightsOff");

    right.OnMouseDown();
    EXPECT_FALSE(CameraController::stop); // the lights never hold the camera
    EXPECT_EQ(state(right), "LightsOn");
    EXPECT_EQ(prefs().GetInt("RightLightsisLightOn"), 1);
    EXPECT_EQ(state(left), "LightsOn");
    EXPECT_EQ(prefs().GetInt("LeftLightsisLightOn"), 1);

    left.OnMouseDown();
    EXPECT_EQ(state(left), "LightsOff");
    EXPECT_EQ(prefs().GetInt("LeftLightsisLightOn"), 0);
    EXPECT_EQ(prefs().GetInt("RightLightsisLightOn"), 1);
}

} // namespace
} // namespace game::test

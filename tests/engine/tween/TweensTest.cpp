#include "engine/tween/Tweens.h"

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

class TweensTest : public ::testing::Test {
protected:
    World world;
    Tweens& tweens = world.service<Tweens>();
    GameObject& item = world.CreateObject("Item");
};

TEST_F(TweensTest, OutQuadIsThreeQuartersAtHalfTimeAndExactAtTheEnd) {
    item.transform().setPosition({1, 0, 0});
    int completions = 0;
    tweens.Move(item, {5, 4, 0}, 1.0f).OnComplete([&] { ++completions; });
    world.Step(0.5);
    EXPECT_NEAR(item.transform().position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(item.transform().position().y, 3.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tweens.IsTweening(item));
    world.Step(0.3);
    world.Step(0.3); // overshoots the duration: the end value is written, not extrapolated
    EXPECT_EQ(item.transform().position(), glm::vec3(5, 4, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsTweening(item));
    world.Step(0.5);
    EXPECT_EQ(completions, 1);
}

// Game code relies on this: an item's move onto a point and its shrink end in the same frame, and the
// move (started first) must finish first. Freed slots are reused last-in first-out, so the second
// tween below lands in a lower slot than the first.
TEST_F(TweensTest, TweensEndingInTheSameStepCompleteInTheOrderTheyStarted) {
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    tweens.MoveX(a, 1.0f, 0.1f);
    tweens.MoveX(b, 1.0f, 0.1f);
    world.Step(0.2); // both done: slots 0 and 1 are free, 1 on top of the free list
    std::vector<std::string> completed;
    tweens.MoveX(item, 2.0f, 0.25f).OnComplete([&] { completed.push_back("first"); });  // slot 1
    tweens.Scale(item, 0.0f, 0.25f).OnComplete([&] { completed.push_back("second"); }); // slot 0
    world.Step(0.3);
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweensTest, LinearEaseAndDelay) {
    tweens.MoveLocalX(item, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(item.transform().localPosition().x, 0.0f);
    world.Step(0.5); // 0.25 s of delay left, then 0.25 s of tween
    EXPECT_NEAR(item.transform().localPosition().x, 2.5f, 1e-4f);
}

TEST_F(TweensTest, StartValueIsReadOnTheFirstStepAfterCreation) {
    tweens.MoveLocal(item, {2, 0, 0}, 1.0f).SetEase(Ease::Linear);
    item.transform().setLocalPosition({1, 0, 0}); // same frame, before the tween's first step
    world.Step(0.5);
    EXPECT_NEAR(item.transform().localPosition().x, 1.5f, 1e-4f);
}

TEST_F(TweensTest, TimeScaleZeroHoldsTweens) {
    tweens.Scale(item, 3.0f, 1.0f);
    world.Step(0.5);
    const glm::vec3 held = item.transform().localScale();
    world.time().setTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        world.Step(0.5);
    }
    EXPECT_EQ(item.transform().localScale(), held);
    EXPECT_TRUE(tweens.IsTweening(item));
    world.time().setTimeScale(1.0f);
    world.Step(0.5);
    EXPECT_EQ(item.transform().localScale(), glm::vec3(3.0f));
}

TEST_F(TweensTest, KillAndPauseEveryTweenOfAnObjectOnly) {
    GameObject& other = world.CreateObject("Other");
    bool completed = false;
    tweens.Move(item, {1, 1, 0}, 1.0f).OnComplete([&] { completed = true; });
    tweens.Scale(item, 2.0f, 1.0f);
    tweens.Move(other, {1, 1, 0}, 1.0f);

    EXPECT_EQ(tweens.Pause(item), 2);
    world.Step(0.5);
    EXPECT_EQ(item.transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(item.transform().localScale(), glm::vec3(1.0f));
    EXPECT_NEAR(other.transform().position().x, 0.75f, 1e-4f);
    EXPECT_TRUE(tweens.IsTweening(item)); // paused still counts

    tweens.Resume(item);
    world.Step(0.5);
    EXPECT_NEAR(item.transform().position().x, 0.75f, 1e-4f);

    EXPECT_EQ(tweens.Kill(item), 2);
    world.Step(1.0);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tweens.IsTweening(item));
    EXPECT_NEAR(item.transform().position().x, 0.75f, 1e-4f);
    EXPECT_EQ(other.transform().position(), glm::vec3(1, 1, 0));
}

TEST_F(TweensTest, DestroyedTargetEndsSilently) {
    auto& renderer = item.AddComponent<SpriteRenderer>();
    bool completed = false;
    Tween move = tweens.Move(item, {1, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    tweens.Fade(renderer, 0.0f, 0.5f).OnComplete([&] { completed = true; });
    world.Step(0.1);
    world.Destroy(item);
    EXPECT_FALSE(move.IsActive());
    world.Step(0.1);
    world.Step(1.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweensTest, DestroyedComponentEndsItsTweenButNotTheObjects) {
    auto& renderer = item.AddComponent<SpriteRenderer>();
    tweens.Fade(renderer, 0.0f, 1.0f);
    tweens.Move(item, {1, 0, 0}, 1.0f);
    world.Destroy(renderer);
    world.Step(1.0);
    EXPECT_EQ(item.transform().position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweensTest, CallbackMayChainKillAndDestroy) {
    // The checklist panel's pulse: each scale tween starts when the previous one completes.
    std::vector<float> reached;
    tweens.Scale(item, 0.7f, 0.25f).OnComplete([&] {
        reached.push_back(item.transform().localScale().x);
        tweens.Scale(item, 0.8f, 0.25f).OnComplete([&] {
            reached.push_back(item.transform().localScale().x);
            tweens.Kill(item);
            world.Destroy(item);
        });
    });
    world.Step(0.25);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_FLOAT_EQ(reached[0], 0.7f);
    // The chained tween starts on the next frame, from where the first one ended.
    EXPECT_FLOAT_EQ(item.transform().localScale().x, 0.7f);
    world.Step(0.125);
    EXPECT_NEAR(item.transform().localScale().x, 0.775f, 1e-4f);
    world.Step(0.125);
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_FLOAT_EQ(reached[1], 0.8f);
    world.Step(0.1);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweensTest, RotationTakesTheShortestWay) {
    item.transform().setLocalEulerAngles({0, 0, 350});
    tweens.RotateLocal(item, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    world.Step(0.25);
    EXPECT_NEAR(item.transform().localEulerAngles().z, 355.0f, 1e-2f);
    world.Step(0.25);
    const float mid = item.transform().localEulerAngles().z;
    EXPECT_TRUE(mid < 1e-2f || mid > 360.0f - 1e-2f) << mid;
    world.Step(0.5);
    EXPECT_NEAR(item.transform().localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweensTest, WorldRotationUnderARotatedParent) {
    GameObject& parent = world.CreateObject("Parent");
    parent.transform().setLocalEulerAngles({0, 0, 90});
    item.SetParent(&parent, false);
    tweens.Rotate(item, {0, 0, 120}, 0.5f);
    world.Step(0.5);
    EXPECT_NEAR(item.transform().eulerAngles().z, 120.0f, 1e-3f);
    EXPECT_NEAR(item.transform().localEulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(TweensTest, ColourFadeOrthoSizeAndGenericValues) {
    auto& renderer = item.AddComponent<SpriteRenderer>();
    auto& camera = item.AddComponent<Camera>();
    camera.orthographicSize = 5.0f;
    float fill = 0.0f;
    tweens.Color(renderer, {0, 0, 1, 1}, 1.0f).SetEase(Ease::Linear);
    tweens.OrthoSize(camera, 3.0f, 1.0f).SetEase(Ease::Linear);
    tweens
        .ToFloat(
            camera, [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    world.Step(0.5);
    EXPECT_NEAR(renderer.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(renderer.color.b, 1.0f, 1e-4f);
    EXPECT_NEAR(camera.orthographicSize, 4.0f, 1e-4f);
    EXPECT_NEAR(fill, 0.5f, 1e-4f);
    tweens.Fade(renderer, 0.0f, 0.5f); // alpha only, from where the colour tween left it
    world.Step(0.5);
    EXPECT_EQ(renderer.color, (Color{0, 0, 1, 0}));
    EXPECT_FLOAT_EQ(fill, 1.0f);
}

TEST_F(TweensTest, ZeroDurationCompletesOnTheNextStep) {
    bool completed = false;
    tweens.MoveY(item, 2.0f, 0.0f).OnComplete([&] { completed = true; });
    EXPECT_FALSE(completed);
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(item.transform().position().y, 2.0f);
}

TEST_F(TweensTest, EndedReferenceIsInertEvenWhenItsSlotIsReused) {
    Tween first = tweens.MoveX(item, 1.0f, 0.0f);
    world.Step(0.1);
    Tween second = tweens.MoveX(item, 5.0f, 1.0f);
    first.Kill(); // must not touch the tween that now uses the same slot
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
}

// Ending an object's tweens at once (a room saved while an item still settles): each jumps to its
// end and runs its completion, in the order they started, and so does a tween a completion starts
// on the same object; other objects' tweens and paused ones are left alone.
TEST_F(TweensTest, CompleteEndsAnObjectsTweensNowWithTheirCallbacks) {
    GameObject& other = world.CreateObject("Other");
    GameObject& held = world.CreateObject("Held");
    std::vector<std::string> done;
    tweens.Move(item, {5, 0, 0}, 1.0f).OnComplete([&] {
        done.push_back("move");
        tweens.MoveY(item, -3.0f, 0.5f).OnComplete([&] { done.push_back("fall"); });
    });
    tweens.Scale(item, 2.0f, 2.0f).OnComplete([&] { done.push_back("scale"); });
    tweens.Move(other, {1, 1, 0}, 1.0f);
    tweens.Move(held, {1, 1, 0}, 1.0f);
    tweens.Pause(held);
    world.Step(0.1);
    EXPECT_EQ(tweens.runningCount(), 3);

    EXPECT_EQ(tweens.Complete(item), 3);
    EXPECT_EQ(done, (std::vector<std::string>{"move", "scale", "fall"}));
    EXPECT_EQ(item.transform().position(), glm::vec3(5, -3, 0));
    EXPECT_EQ(item.transform().localScale(), glm::vec3(2.0f));
    EXPECT_FALSE(tweens.IsTweening(item));
    EXPECT_TRUE(tweens.IsTweening(other));
    EXPECT_EQ(tweens.runningCount(), 1) << "the paused one is no running tween";
    EXPECT_TRUE(tweens.IsTweening(held));
    world.Step(0.1);
    EXPECT_EQ(done.size(), 3u);
}

} // namespace
} // namespace engine

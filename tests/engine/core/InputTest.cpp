/*
 * Checks how queued input events become per-frame touch phases, and how finger 0 doubles as the
 * mouse pointer. Press, MoveTo, Release and Push only queue events; Step() turns them into the
 * state that input() then reports for that frame. Down and up flags therefore hold for a single
 * frame, and a test must read them before it steps again.
 */
#include "engine/core/Input.h"

#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchPhase;

class InputTest : public support::WorldFixture {
protected:
    engine::Input& input() { return world().input(); }
    TouchPhase Phase0() { return input().touch(0).phase; }
};

// Both events are queued before the first Step(), but the release is held back a frame. Otherwise
// a quick tap would be over before game code could see it begin.
TEST_F(InputTest, PressAndReleaseQueuedTogetherStillGiveABeganAndThenAnEndedFrame) {
    Press({100, 200});
    Release({100, 200});
    Step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(Phase0(), TouchPhase::Began);
    EXPECT_TRUE(input().mouseButtonDown());
    EXPECT_TRUE(input().mouseButtonHeld());
    EXPECT_FALSE(input().mouseButtonUp());
    Step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(Phase0(), TouchPhase::Ended);
    EXPECT_FALSE(input().mouseButtonDown());
    EXPECT_TRUE(input().mouseButtonUp());
    // In the release frame the touch is still listed, as Ended, while held is already false. The
    // touch leaves the list one frame later.
    EXPECT_FALSE(input().mouseButtonHeld());
    Step();
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_FALSE(input().mouseButtonUp());
}

TEST_F(InputTest, PhasesOfADrag) {
    Press({10, 10});
    Step();
    EXPECT_EQ(Phase0(), TouchPhase::Began);
    Step();
    EXPECT_EQ(Phase0(), TouchPhase::Stationary);
    MoveTo({20, 15});
    MoveTo({30, 20}); // several moves in one frame add up
    Step();
    EXPECT_EQ(Phase0(), TouchPhase::Moved);
    EXPECT_EQ(input().touch(0).position, glm::vec2(30, 20));
    // The delta is measured from the previous frame's position: (30, 20) minus (10, 10) gives (20,
    // 10), not just the last move of (10, 5).
    EXPECT_EQ(input().touch(0).deltaPosition, glm::vec2(20, 10));
    EXPECT_EQ(input().pointerPosition(), glm::vec2(30, 20));
    MoveTo({30, 20});
    Step();
    EXPECT_EQ(Phase0(), TouchPhase::Stationary) << "a move to the same place is no movement";
    // A cancelled touch ends as Canceled instead of Ended, but the pointer still reports a button
    // release, so code waiting for mouseButtonUp is not left hanging.
    input().Push({engine::InputEvent::Kind::FingerCancel, 0, {30, 20}, true});
    Step();
    EXPECT_EQ(Phase0(), TouchPhase::Canceled);
    EXPECT_TRUE(input().mouseButtonUp());
}

// Four events in one batch are spread over four frames, one phase each. The second tap begins in
// the frame right after the first one ended, so the touch count stays at 1 throughout.
TEST_F(InputTest, PressReleasePressInOneBatchIsTwoTaps) {
    Press({1, 1});
    Release({1, 1});
    Press({5, 5});
    Release({5, 5});
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 4; ++i) {
        Step();
        ASSERT_EQ(input().touchCount(), 1) << "frame " << i;
        phases.push_back(Phase0());
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                               TouchPhase::Ended}));
    EXPECT_EQ(input().touch(0).position, glm::vec2(5, 5));
}

TEST_F(InputTest, PointerFollowsFingerZero) {
    Press({500, 500}, 1);
    Step();
    EXPECT_FALSE(input().mouseButtonDown()) << "another finger is not the pointer";
    EXPECT_FALSE(input().mouseButtonHeld());
    Press({100, 100}, 0);
    Step();
    EXPECT_EQ(input().touchCount(), 2);
    EXPECT_TRUE(input().mouseButtonDown());
    EXPECT_EQ(input().pointerPosition(), glm::vec2(100, 100));
    MoveTo({600, 600}, 1);
    Release({500, 500}, 1);
    Step();
    Step();
    EXPECT_EQ(input().pointerPosition(), glm::vec2(100, 100));
    EXPECT_TRUE(input().mouseButtonHeld());
    EXPECT_FALSE(input().mouseButtonUp()) << "finger 1 lifting is not a pointer release";
}

TEST_F(InputTest, SingleTouchModeReportsOneTouchAndBackKeyLastsOneFrame) {
    // With multi-touch off, the second finger is not reported even though both presses arrive in
    // the same frame.
    input().setMultiTouchEnabled(false);
    Press({1, 1}, 0);
    Press({2, 2}, 1);
    input().Push({engine::InputEvent::Kind::BackKey});
    Step();
    EXPECT_EQ(input().touchCount(), 1);
    EXPECT_TRUE(input().backKeyDown());
    Step();
    EXPECT_FALSE(input().backKeyDown());
}

TEST_F(InputTest, ATakenBackKeyIsGoneForTheRestOfTheFrameOnly) {
    input().Push({engine::InputEvent::Kind::BackKey});
    Step();
    ASSERT_TRUE(input().backKeyDown());
    input().ConsumeBackKey();
    EXPECT_FALSE(input().backKeyDown());
    input().Push({engine::InputEvent::Kind::BackKey});
    Step();
    EXPECT_TRUE(input().backKeyDown()); // the next press is a press of its own
}

} // namespace

/*
 * Checks the turning of a clock's two hands. Per frame the script writes its kept angles z1 and z2
 * to the hands and then lowers them, the hour angle by a twelfth of the minute angle's step, so
 * what is displayed is one frame behind the fields. A press switches the speed from
 * minuteHandSpeed to increaseSpeed.
 */
#include "game/props/tap/ClockScript.h"

#include "tests/game/props/tap/TapPropsFixture.h"

namespace game::test {
namespace {

using ClockScriptTest = TapPropsFixture;

TEST_F(ClockScriptTest, ClockHourHandTurnsOneTwelfthOfTheMinuteHand) {
    engine::GameObject& minute = MakeObject("MinuteHand", {0.0f, 0.0f});
    engine::GameObject& hour = MakeObject("HourHand", {0.0f, 0.0f});
    minute.transform().setEulerAngles({0.0f, 0.0f, 90.0f});
    hour.transform().setEulerAngles({0.0f, 0.0f, 30.0f});
    auto& clock = MakeObject("Clock", {0.0f, 0.0f}).AddComponent<ClockScript>();
    clock.minuteHand = &minute;
    clock.hourHand = &hour;
    clock.minuteHandSpeed = 12.0f;
    clock.increaseSpeed = 240.0f;
    Begin();
    const float z1 = clock.z1;
    const float z2 = clock.z2;
    // The first frame started from the scene angles and already turned them once.
    const float firstTurn = 12.0f * world.time().deltaTime();
    // remainder() folds the difference into -180 to 180 degrees, so angles a whole turn apart
    // count as equal.
    EXPECT_NEAR(std::remainder(z1 - (90.0f - firstTurn), 360.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(std::remainder(z2 - (30.0f - firstTurn / 12.0f), 360.0f), 0.0f, 1e-3f);
    // The hand still stands at 90, because the angle was applied before it was lowered.
    EXPECT_NEAR(std::remainder(minute.transform().eulerAngles().z - 90.0f, 360.0f), 0.0f, 1e-2f);
    EXPECT_FALSE(clock.touchCount);

    Run(1.0f);
    const float minuteTurn = z1 - clock.z1;
    EXPECT_GT(minuteTurn, 0.0f); // clockwise
    EXPECT_NEAR(z2 - clock.z2, minuteTurn / 12.0f, 1e-4f);

    // Fast after a press; the hands follow the angles a frame behind.
    clock.OnMouseDown();
    EXPECT_TRUE(clock.touchCount);
    const float before1 = clock.z1;
    const float before2 = clock.z2;
    Frame();
    const float fastTurn = before1 - clock.z1;
    // The fast speed replaces the slow one and is not added to it: 240 degrees per second, not
    // 252.
    EXPECT_NEAR(fastTurn, 240.0f * world.time().deltaTime(), 1e-3f);
    EXPECT_NEAR(before2 - clock.z2, fastTurn / 12.0f, 1e-4f);
    EXPECT_NEAR(std::remainder(minute.transform().eulerAngles().z - before1, 360.0f), 0.0f, 1e-2f);
    EXPECT_NEAR(std::remainder(hour.transform().eulerAngles().z - before2, 360.0f), 0.0f, 1e-2f);
}

} // namespace
} // namespace game::test

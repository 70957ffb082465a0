/*
 * Checks that a glass gains water only while it sits on the point under the tap and the lever is
 * open. The tests move the glass by reparenting it, raise the placed event by hand, and then
 * advance time with Run or Frame before they read the level.
 */
#include "game/props/drinks/WaterPouringScript.h"

#include "engine/audio/AudioSource.h"
#include "tests/game/props/drinks/DispenserRoom.h"

namespace game::test {
namespace {

using WaterPouringScriptTest = DispenserFixture;

TEST_F(WaterPouringScriptTest, AGlassPlacedUnderAnOpenTapFillsAndUnderAClosedOneDoesNot) {
    DispenserRoom room({}, /*glassUnderTap=*/false);
    engine::GameObject& glassObject = room.glass->gameObject();
    glassObject.SetParent(room.point, true);
    room.area->PlayObjectPlacedEvent(room.point);
    room.Run(0.5f);
    EXPECT_FLOAT_EQ(room.Level(), 0.0f) << "lever closed";

    glassObject.SetParent(nullptr, true);
    room.TapLever(); // nothing under the tap: nothing to fill
    room.Run(0.1f);
    EXPECT_FLOAT_EQ(room.Level(), 0.0f);
    glassObject.SetParent(room.point, true);
    room.area->PlayObjectPlacedEvent(room.point);
    room.Run(0.05f);
    EXPECT_GT(room.Level(), 0.0f);
    EXPECT_TRUE(room.glass->hasLiquid);
}

TEST_F(WaterPouringScriptTest, AGlassTakenFromUnderTheOpenTapStopsFillingAndKeepsItsLevel) {
    DispenserRoom room({});
    room.TapLever();
    room.Run(0.25f);
    engine::GameObject& glassObject = room.glass->gameObject();
    glassObject.SetParent(nullptr, true); // picked up
    room.Frame();
    const float reached = room.Level();
    EXPECT_GT(reached, 0.0f);
    // A quarter of a second fills the glass only part of the way to 0.3, so the checks below can
    // tell an interrupted fill from a finished one.
    EXPECT_LT(reached, 0.3f);
    room.Run(1.0f);
    EXPECT_FLOAT_EQ(room.Level(), reached) << "no water away from the tap";
    EXPECT_FALSE(room.glass->isGlassFull);
    EXPECT_FALSE(glassObject.GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_FLOAT_EQ(room.Stored(), reached);

    // Put back under the still open tap, it fills on from there.
    glassObject.SetParent(room.point, true);
    room.area->PlayObjectPlacedEvent(room.point);
    room.Frame();
    EXPECT_GT(room.Level(), reached);
    room.Run(2.0f);
    // Two seconds is more than the rest of the fill needs, and the level still ends at 0.3 instead
    // of growing with time.
    EXPECT_FLOAT_EQ(room.Level(), 0.3f);
}

} // namespace
} // namespace game::test

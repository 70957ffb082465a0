/*
 * Tests how a glass under the tap fills while the lever is open, and how its level survives from
 * one visit to the next. Opening the lever adds a first step of 0.04 at once and more follow as
 * time runs, until the lever is closed or the level reaches 0.3.
 */
#include "game/props/drinks/FillGlassScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "tests/game/props/drinks/DispenserRoom.h"

namespace game::test {
namespace {

using FillGlassScriptTest = DispenserFixture;

TEST_F(FillGlassScriptTest, ClosingHalfwayStoresTheLevelAndTheNextVisitContinuesFromIt) {
    std::vector<engine::PersistentStore::Entry> store;
    float reached = 0.0f;
    {
        DispenserRoom room(store);
        EXPECT_FALSE(room.lever->isOpen);
        EXPECT_FLOAT_EQ(room.Level(), 0.0f);
        room.TapLever();
        EXPECT_TRUE(room.lever->isOpen);
        EXPECT_TRUE(room.glass->hasLiquid);
        EXPECT_NEAR(room.Level(), 0.04f, 1e-5f) << "the first step comes at once";
        room.Run(0.25f);
        room.TapLever();
        reached = room.Level();
        EXPECT_GT(reached, 0.04f);
        EXPECT_LT(reached, 0.3f);
        room.Run(0.5f);
        EXPECT_FLOAT_EQ(room.Level(), reached) << "closed: no more steps";
        EXPECT_FLOAT_EQ(room.Stored(), reached);
        EXPECT_EQ(room.world.service<engine::Prefs>().GetInt("WaterLever"), 0);
        // Copied out before the block ends, because the first room and its preferences are
        // destroyed there.
        store = room.Store();
    }
    DispenserRoom again(store);
    EXPECT_FALSE(again.lever->isOpen);
    EXPECT_FLOAT_EQ(again.Level(), reached);
    EXPECT_TRUE(again.glass->hasLiquid);
    again.Run(0.5f);
    EXPECT_FLOAT_EQ(again.Level(), reached);
    again.TapLever();
    // The new step is added to the stored level, so filling neither restarts from zero nor waits
    // for the first interval.
    EXPECT_NEAR(again.Level(), reached + 0.04f, 1e-5f);
    again.Run(2.0f);
    EXPECT_FLOAT_EQ(again.Level(), 0.3f);
    EXPECT_TRUE(again.glass->isGlassFull);
}

TEST_F(FillGlassScriptTest, FillingStopsExactlyAtTheFullLevelEvenWhenTheLastStepPassesIt) {
    DispenserRoom room({});
    room.TapLever();
    room.Run(2.0f);
    EXPECT_FLOAT_EQ(room.Level(), 0.3f);
    // yFill keeps the raw sum, 0.32 after eight steps, while the drawn and stored levels are held
    // at 0.3.
    EXPECT_GT(room.glass->yFill, 0.3f) << "0.04 steps overshoot 0.3";
    EXPECT_TRUE(room.glass->isGlassFull);
    EXPECT_FLOAT_EQ(room.Stored(), 0.3f);
    EXPECT_FALSE(room.glass->GetComponent<engine::AudioSource>()->isPlaying());

    // A full glass does not start again; closing and opening keeps it at the full level.
    room.TapLever();
    // The first tap closed the lever and this one opens it again, which would add a step to a
    // glass that was not full.
    room.TapLever();
    room.Run(1.0f);
    EXPECT_FLOAT_EQ(room.Level(), 0.3f);
}

} // namespace
} // namespace game::test

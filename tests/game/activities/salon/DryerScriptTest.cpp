/*
 * Presses and releases the first dryer with the salon opened guided and in free play, and checks
 * that the hum, the air, the air's sorting layer and the camera hold follow the finger.
 */
#include "game/activities/salon/DryerScript.h"

#include "engine/render/ParticleSystem.h"
#include "tests/game/activities/salon/SalonFixture.h"

namespace game::test {
namespace {

// 0: guided, 1: free play. The dryer hums and blows either way.
class DryerScriptTest : public SalonFixture, public ::testing::WithParamInterface<int> {};

TEST_P(DryerScriptTest, APressHumsAndBlowsUntilTheFingerLifts) {
    if (GetParam() == 1) {
        BeginFreePlay();
    } else {
        BeginGuided();
    }
    auto* air = dryers[0]->Find("Air")->GetComponent<engine::ParticleSystem>();
    // Press leaves the finger down, so the checks up to Release see the held state; a TapAt would
    // already have lifted it.
    Press(At(*dryers[0]));
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(sounds->loopSource->isPlaying());
    EXPECT_EQ(sounds->loopSource->clip->path, "sounds/air_conditioner_hum.ogg");
    EXPECT_TRUE(air->isPlaying());
    EXPECT_EQ(air->sortingLayerName, "Drag_Layer");
    Release();
    EXPECT_FALSE(sounds->loopSource->isPlaying());
    EXPECT_FALSE(air->isPlaying());
    EXPECT_EQ(air->sortingLayerName, "Default_Layer");
}

INSTANTIATE_TEST_SUITE_P(Salon, DryerScriptTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Guided" : "FreePlay"; });

} // namespace
} // namespace game::test

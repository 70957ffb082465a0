#include "game/activities/salon/HairWetScript.h"

#include "engine/render/ParticleSystem.h"
#include "tests/game/activities/salon/SalonFixture.h"

namespace game::test {
namespace {

class HairWetScriptTest : public SalonFixture {
protected:
    void SeatTheMan() {
        PlaceOn(*hairChair->GetComponent<PlacingObjectData>(), man->gameObject());
        Frame();
    }
    bool Running() const { return water->showerSound->isPlaying(); }
    bool WaterSeen() const {
        return shower->Find("Water")->GetComponent<engine::ParticleSystem>()->isPlaying();
    }
    int Stored() { return prefs().GetInt("isWaterOn"); }
    engine::SkinnedSpriteMesh* Foam() const {
        return FoamOf(*man)->GetComponent<engine::SkinnedSpriteMesh>();
    }
};

TEST_F(HairWetScriptTest, APressOutsideATreatmentTurnsTheWaterOnAndOffAndRemembersIt) {
    BeginFreePlay();
    TapAt(At(*shower));
    EXPECT_TRUE(water->isWaterOn);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(WaterSeen());
    EXPECT_EQ(Stored(), 1);
    TapAt(At(*shower));
    EXPECT_FALSE(water->isWaterOn);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(WaterSeen());
    EXPECT_EQ(Stored(), 0);
}

// Water left running is heard, and seen, again from the next visit's first frame.
TEST_F(HairWetScriptTest, WaterLeftRunningRunsAgainOnTheNextVisit) {
    prefs().SetInt("isWaterOn", 1);
    BeginFreePlay();
    EXPECT_TRUE(water->isWaterOn);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(WaterSeen());
    TapAt(At(*shower));
    EXPECT_FALSE(Running());
    EXPECT_FALSE(WaterSeen());
}

TEST_F(HairWetScriptTest, WhileTheSalonIsGuidedAPressDoesNothing) {
    BeginGuided();
    water->OnMouseDown();
    EXPECT_FALSE(water->isWaterOn);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Stored(), 0);
}

// Seated on the hair chair, the man's hair is wet after ten steps of 0.1 s; with the hair lathered,
// the water turns off first and the next press rinses the foam in ten steps, after which the head
// takes a dryer. Water used for a treatment is not remembered.
TEST_F(HairWetScriptTest, WettingTakesTenStepsAndTheRinseTakesASecondPress) {
    BeginFreePlay();
    SeatTheMan();
    EXPECT_TRUE(water->operationStart) << "the chair starts the wash";
    TapAt(At(*shower));
    EXPECT_TRUE(Running());
    EXPECT_EQ(Stored(), 0);
    Run(0.9f);
    EXPECT_FALSE(water->wetHair);
    EXPECT_FALSE(ColliderOf(HeadOf(*man))->enabled());
    Run(0.2f);
    EXPECT_TRUE(water->wetHair);
    EXPECT_EQ(water->counter, 0.0f);
    EXPECT_TRUE(ColliderOf(HeadOf(*man))->enabled());
    EXPECT_TRUE(
        man->gameObject().Find("waterDropletsPS")->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(Running()) << "the water runs on";

    // Lathered meanwhile (the hair foam's report).
    water->shampooApplied = true;
    Foam()->color = engine::Color::White();
    TapAt(At(*shower));
    EXPECT_FALSE(Running()) << "a press while the water runs turns it off";
    Run(0.5f);
    EXPECT_EQ(Foam()->color.a, 1.0f);
    TapAt(At(*shower));
    Run(0.55f);
    EXPECT_GT(Foam()->color.a, 0.0f);
    Run(0.55f);
    EXPECT_EQ(Foam()->color.a, 0.0f);
    EXPECT_TRUE(HeadOf(*man)->GetComponent<HairScript>()->useDryer);
    EXPECT_FALSE(water->operationStart);
    EXPECT_FALSE(water->wetHair);
    EXPECT_FALSE(water->shampooApplied);
}

} // namespace
} // namespace game::test

#include "game/activities/salon/HairShampooScript.h"

#include "tests/game/activities/salon/SalonFixture.h"

namespace game::test {
namespace {

// 0: guided (the report goes to the salon's controller), 1: free play (to the shower).
class HairShampooScriptTest : public SalonFixture, public ::testing::WithParamInterface<int> {
protected:
    void Open() {
        if (GetParam() == 1) {
            BeginFreePlay();
        } else {
            BeginGuided();
        }
        PlaceOn(*hairChair->GetComponent<PlacingObjectData>(), man->gameObject());
        ColliderOf(FoamOf(*man))->setEnabled(true);
        Frame();
    }
    bool Reported() const { return GetParam() == 1 ? water->shampooApplied : salon->shampooApplied; }
    float Opacity() const { return FoamOf(*man)->GetComponent<engine::SkinnedSpriteMesh>()->color.a; }
};

// Only a moving finger lathers: a held one adds nothing, each moved frame 0.01, and the 101st moved
// frame fills the foam, closes it to the finger and reports the hair lathered.
TEST_P(HairShampooScriptTest, LatheringNeedsAFingerThatKeepsMoving) {
    Open();
    Press(At(*FoamOf(*man)));
    Run(2.0f);
    EXPECT_EQ(Opacity(), 0.0f);
    Release();
    Rub(60);
    Rub(40);
    EXPECT_NEAR(Opacity(), 1.0f, 0.02f);
    EXPECT_FALSE(Reported());
    EXPECT_TRUE(ColliderOf(FoamOf(*man))->enabled());
    Rub(1);
    EXPECT_TRUE(Reported());
    EXPECT_GE(Opacity(), 1.0f);
    EXPECT_FALSE(ColliderOf(FoamOf(*man))->enabled());
    EXPECT_TRUE(Played("sparkle.wav"));
}

// The foam starts from nothing only once a visit: a second lathering is full on its first move.
TEST_P(HairShampooScriptTest, ASecondLatheringInTheSameVisitIsFullAtOnce) {
    Open();
    Rub(101);
    ASSERT_TRUE(Reported());
    water->shampooApplied = false;
    salon->shampooApplied = false;
    FoamOf(*man)->GetComponent<engine::SkinnedSpriteMesh>()->color.a = 0.0f;
    ColliderOf(FoamOf(*man))->setEnabled(true);
    Rub(1);
    EXPECT_TRUE(Reported());
}

INSTANTIATE_TEST_SUITE_P(Salon, HairShampooScriptTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Guided" : "FreePlay"; });

} // namespace
} // namespace game::test

/*
 * Carries polish bottles onto the foot bath and follows a pedicure by the clock, from the tilt
 * over the bath to the customer being free to rise. SeatTheWoman puts her on the chair through its
 * PlacingObjectData and lets one frame pass so that the seat's scripts can react.
 */
#include "game/activities/salon/PedicureScipt.h"

#include "support/ExpectNear.h"
#include "tests/game/activities/salon/SalonFixture.h"

namespace game::test {
namespace {

using support::ExpectNear;

class PedicureSciptTest : public SalonFixture {
protected:
    void SeatTheWoman() {
        PlaceOn(*pedicureChair->GetComponent<PlacingObjectData>(), woman->gameObject());
        Frame();
    }
    bool Foaming() const {
        return footBath->Find("foamPS")->GetComponent<engine::ParticleSystem>()->isPlaying();
    }
};

TEST_F(PedicureSciptTest, ABottleOnTheFootBathPaintsTheSeatedCustomersNails) {
    BeginFreePlay();
    SeatTheWoman();
    EXPECT_FALSE(woman->isAllowToDrag) << "the seat holds her";
    EXPECT_TRUE(ColliderOf(footBath)->enabled()) << "the seat opens the foot bath";

    Carry(At(*bottles[1]), At(*footBath));
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_TRUE(pedicure->isPedicureApplied);
    EXPECT_FALSE(bottles[1]->GetComponent<Interactable>()->isAllowToDrag);
    Run(1.1f); // over the bath and tilted
    // The bath stands at (-6, -4), so the bottle is expected at (-5.15, -3.15).
    ExpectNear(bottles[1]->transform().position(), {-6.0f + 0.85f, -4.0f + 0.85f, 0.0f});
    EXPECT_NEAR(bottles[1]->transform().eulerAngles().z, 120.0f, 0.5f);
    EXPECT_TRUE(bottles[1]->child(0)->GetComponent<engine::ParticleSystem>()->isPlaying());
    // Now 4.7 s in, just past the 1 + 3 + 0.5 s of tilting, painting and straightening.
    Run(3.6f); // painted, upright again, settled
    EXPECT_FALSE(bottles[1]->child(0)->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(bottles[1]->GetComponent<Interactable>()->isAllowToDrag);
    EXPECT_FALSE(ColliderOf(footBath)->enabled()) << "one pedicure a seating";
    EXPECT_TRUE(Foaming());
    EXPECT_TRUE(Played("sparkle.wav"));
    EXPECT_FALSE(woman->isAllowToDrag);
    // The foam lasts 5 s, so 5.1 s more is enough to see it end.
    Run(5.1f);
    EXPECT_FALSE(Foaming());
    EXPECT_TRUE(Played("lamp_on.wav"));
    EXPECT_TRUE(woman->isAllowToDrag) << "she may get up";
    EXPECT_FALSE(pedicure->isPedicureApplied);
}

// With nobody seated, or with the salon still guided, a bottle on the bath is only let go there.
TEST_F(PedicureSciptTest, NoCustomerOrAGuidedSalonPaintsNothing) {
    BeginFreePlay();
    Carry(At(*bottles[0]), At(*footBath));
    EXPECT_FALSE(pedicure->isPedicureApplied);
    Run(1.0f);

    // Zeroing the stored flag makes the salon guided again in mid-visit, so here the customer is
    // seated and the flag alone stops the pedicure.
    prefs().SetInt("3. Saloon SceneActivityNotComplete", 0);
    SeatTheWoman();
    Carry(At(*bottles[1]), At(*footBath));
    EXPECT_FALSE(pedicure->isPedicureApplied);
    Run(1.0f);
    EXPECT_FALSE(Foaming());
}

} // namespace
} // namespace game::test

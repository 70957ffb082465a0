/*
 * Drives the salon computer through its booking: a tap freezes the room and opens a pop-up of
 * jobs, a choice closes it again, and a note carried to the computer is then exchanged for a
 * receipt tagged with the job. The order matters, so other tests bring the note before a choice or
 * after the cross, and expect it back untouched. Timed runs between the steps let the pop-up, the
 * payment and the print finish before anything is checked.
 */
#include "game/activities/salon/ComputerSelectionScript.h"

#include "support/ExpectNear.h"
#include "tests/game/activities/salon/SalonFixture.h"

namespace game::test {
namespace {

using support::ExpectNear;

// Free play with a bank note from the cash machine lying on the floor, as its dispenser hands it out.
class ComputerSelectionScriptTest : public SalonFixture {
protected:
    ComputerSelectionScriptTest() {
        Interactable& cash = MakeItem("Cash Note", {0.0f, -3.2f}, 30, {1.0f, 0.5f});
        cash.gameObject().setTag("cash");
        // Kinematic, so gravity does not pull the note away from the spot where the tests pick it
        // up.
        cash.gameObject().AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
        note = &cash.gameObject();
    }
    // A taken note is hidden, not destroyed, so the pointer stays good for later checks.
    bool Taken() const { return !note->activeSelf(); }
    // Null until a receipt has been printed.
    engine::GameObject* Printed() const { return booking->receiptTmp.get(); }
    bool Usable(engine::GameObject* button) const {
        return button->GetComponent<engine::Button>()->interactable;
    }

    engine::GameObject* note = nullptr;
};

TEST_F(ComputerSelectionScriptTest, ABookingPaidWithTheNotePrintsAReceiptForTheJob) {
    BeginFreePlay();
    TapAt(At(*computer));
    EXPECT_TRUE(booking->procedureOn);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(Played("pop.wav"));
    Run(1.1f);
    EXPECT_TRUE(freePopUp->activeSelf());
    EXPECT_TRUE(Usable(freeJobButtons[1]));
    EXPECT_TRUE(Usable(freePopUp->child(3)));
    EXPECT_FALSE(booking->cashGiven);

    Click(*freeJobButtons[1]);
    // One choice locks the other job and the cross, so nothing else can be pressed while the
    // pop-up closes.
    EXPECT_FALSE(Usable(freeJobButtons[0]));
    EXPECT_FALSE(Usable(freePopUp->child(3)));
    Run(1.1f);
    EXPECT_FALSE(freePopUp->activeSelf());
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(Frozen());

    Carry(At(*note), At(*computer));
    EXPECT_FALSE(ItemMover::selectedItem) << "the computer takes the note from the finger";
    EXPECT_FALSE(ColliderOf(computer)->enabled()) << "one note at a time";
    Run(1.1f);
    EXPECT_TRUE(Taken());
    EXPECT_TRUE(Played("coin_drop.wav"));
    EXPECT_TRUE(ColliderOf(computer)->enabled());
    ASSERT_TRUE(Printed());
    EXPECT_NE(Printed(), receiptTemplate);
    Run(0.6f);
    ExpectNear(Printed()->transform().position(), {3.92f, -0.61f, 0.0f});
    EXPECT_TRUE(ColliderOf(Printed())->enabled());
    EXPECT_EQ(Printed()->tag(), "Hair Dry And Spa");
    ExpectNear(note->transform().position(), {0.0f, -3.2f, 0.0f}); // put back, hidden

    // Until the receipt is taken, the computer opens no second booking.
    TapAt(At(*computer));
    // As long as the first tap needed to open the pop-up, so its absence is not mere delay.
    Run(1.1f);
    EXPECT_FALSE(freePopUp->activeSelf());
}

TEST_F(ComputerSelectionScriptTest, ANoteBeforeAJobIsChosenIsNotTaken) {
    BeginFreePlay();
    Carry(At(*note), At(*computer));
    // Longer than the 1.1 s after which a paid booking has hidden its note.
    Run(1.5f);
    EXPECT_FALSE(Taken());
    EXPECT_FALSE(Printed());
}

TEST_F(ComputerSelectionScriptTest, TheCrossClosesThePopUpAndEndsTheBooking) {
    BeginFreePlay();
    TapAt(At(*computer));
    Run(1.1f);
    Click(*freePopUp->child(3));
    EXPECT_FALSE(freePopUp->activeSelf());
    EXPECT_FALSE(booking->procedureOn);
    EXPECT_FALSE(Frozen());
    Carry(At(*note), At(*computer));
    Run(1.5f);
    EXPECT_FALSE(Taken()) << "no booking, no payment";
    TapAt(At(*computer));
    Run(1.1f);
    EXPECT_TRUE(freePopUp->activeSelf());
}

// While the salon is guided, or while the controller has not enabled it, the computer does nothing.
TEST_F(ComputerSelectionScriptTest, AGuidedSalonOrADisabledComputerIgnoresPresses) {
    BeginGuided();
    booking->setEnabled(true);
    // Called directly, so the handler itself must refuse, whether or not a tap would reach the
    // collider.
    booking->OnMouseDown();
    EXPECT_FALSE(booking->procedureOn);

    // No longer guided, which leaves the disabled component as the reason to ignore the press.
    prefs().SetInt("3. Saloon SceneActivityNotComplete", 1);
    booking->setEnabled(false);
    booking->OnMouseDown();
    Run(1.1f);
    EXPECT_FALSE(booking->procedureOn);
    EXPECT_FALSE(freePopUp->activeSelf());
}

} // namespace
} // namespace game::test

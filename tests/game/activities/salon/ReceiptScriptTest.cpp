/*
 * Taps a printed copy of the receipt and checks which chair's collider opens, that the booking
 * ends and that the copy is destroyed; a last test calls a disabled receipt directly and expects
 * no change.
 */
#include "game/activities/salon/ReceiptScript.h"

#include "tests/game/activities/salon/SalonFixture.h"

namespace game::test {
namespace {

struct TagCase {
    const char* tag;
    int chair; // 0 the pedicure chair, 1 the hair chair, -1 none
};

class ReceiptScriptTest : public SalonFixture, public ::testing::WithParamInterface<TagCase> {};

// The receipt's tag names the chair it opens; any other tag opens none. Either way the booking ends
// and the receipt is gone.
TEST_P(ReceiptScriptTest, ATapOpensTheChairItsTagNamesAndEndsTheBooking) {
    BeginFreePlay();
    booking->procedureOn = true;
    engine::GameObject& printed =
        world.Instantiate(*receiptTemplate, {4.0f, -0.6f, 0.0f}, glm::quat{1, 0, 0, 0});
    printed.setTag(GetParam().tag);
    // The template's collider is off, so the copy needs its own turned on before a tap can land.
    ColliderOf(&printed)->setEnabled(true);
    Frame();
    // The handle turns false once the object is destroyed, where the plain reference would dangle.
    engine::Handle<engine::GameObject> held(&printed);

    TapAt({4.0f, -0.6f});
    EXPECT_FALSE(held) << "thrown away";
    EXPECT_FALSE(booking->procedureOn);
    EXPECT_TRUE(Played("snap.wav"));
    EXPECT_EQ(ColliderOf(pedicureChair)->enabled(), GetParam().chair == 0);
    EXPECT_EQ(ColliderOf(hairChair)->enabled(), GetParam().chair == 1);
}

// Adding 1 keeps the -1 case's minus sign out of the test name: the names become 1, 2 and 0.
INSTANTIATE_TEST_SUITE_P(Salon, ReceiptScriptTest,
                         ::testing::Values(TagCase{"Pedicure", 0}, TagCase{"Hair Dry And Spa", 1},
                                           TagCase{"Untagged", -1}),
                         [](const auto& info) { return std::to_string(info.param.chair + 1); });

using DisabledReceiptTest = SalonFixture;

TEST_F(DisabledReceiptTest, ADisabledReceiptDoesNothing) {
    BeginFreePlay();
    auto* tearOff = receiptTemplate->GetComponent<ReceiptScript>();
    receiptTemplate->setTag("Pedicure");
    booking->procedureOn = true;
    tearOff->setEnabled(false);
    // Called directly, since the template's collider is off and a tap would not reach it.
    tearOff->OnMouseDown();
    Frame();
    EXPECT_TRUE(booking->procedureOn);
    EXPECT_FALSE(ColliderOf(pedicureChair)->enabled());
    EXPECT_TRUE(receiptTemplate->activeSelf());
}

} // namespace
} // namespace game::test

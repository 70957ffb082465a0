// The gift shop's four hint handlers: IndicatorHandler (the gift), IndicatorHandler1 (the lid),
// IndicatorHandler2 (the second lid, which sways) and IndicatorHandler3 (the register).
#include "game/activities/giftshop/IndicatorHandler.h"

#include "tests/game/activities/giftshop/GiftShopFixture.h"

namespace game::test {
namespace {

using IndicatorHandlerTest = GiftShopFixture;

struct HintCase {
    const char* name;
    const char* item;    // pressed
    const char* pointer; // shown while it is pressed
    bool freePlay;
    bool stepDone; // the controller's flag for the hinted step
    bool shown;
};

class HintTest : public GiftShopFixture, public ::testing::WithParamInterface<HintCase> {};

// While an item of an open step is pressed during the activity, its pointer shows; let go, it goes.
TEST_P(HintTest, APressShowsThePointerOnlyWhileTheStepIsOpenInTheActivity) {
    const HintCase& c = GetParam();
    if (c.freePlay) {
        FreePlay();
    }
    Begin();
    const bool gift = std::string(c.item) == "Gift";
    (gift ? controller->taskCompleteForGift : controller->taskCompleteForLid) = c.stepDone;
    engine::GameObject* item = world.Find(c.item);
    engine::GameObject* pointer = world.FindIncludingInactive(c.pointer);
    const glm::vec3 at = item->transform().position();
    Press({at.x, at.y});
    EXPECT_EQ(pointer->activeSelf(), c.shown);
    Release();
    EXPECT_FALSE(pointer->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Hints, HintTest,
    ::testing::Values(HintCase{"Gift", "Gift", "Gift Pointer", false, false, true},
                      HintCase{"GiftInFreePlay", "Gift", "Gift Pointer", true, false, false},
                      HintCase{"GiftStopped", "Gift", "Gift Pointer", false, true, false},
                      HintCase{"Lid", "Lid", "Lid Pointer", false, false, true},
                      HintCase{"LidInFreePlay", "Lid", "Lid Pointer", true, false, false},
                      HintCase{"LidOnceClosed", "Lid", "Lid Pointer", false, true, false},
                      HintCase{"SecondLid", "Lid 2", "Lid Pointer", false, false, true},
                      HintCase{"SecondLidOnceClosed", "Lid 2", "Lid Pointer", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IndicatorHandlerTest, TheSecondLidHoldsStillWhilePressed) {
    Begin();
    auto* sway = lid2->GetComponent<engine::Animator>();
    Press({6.0f, 3.5f});
    EXPECT_FALSE(sway->enabled());
    Release();
    EXPECT_TRUE(sway->enabled());
}

// The register's handler brings the money out once: the first press while it is enabled hides the
// pointer and shows the money; after the money has gone in, another press brings no more.
TEST_F(IndicatorHandlerTest, TheRegisterBringsTheMoneyOutOnce) {
    Begin();
    cashRegister->GetComponent<engine::Collider2D>()->setEnabled(true);
    Tap(*cashRegister);
    EXPECT_FALSE(money->gameObject().activeSelf()); // the handler is off until the register may be used

    registerHint->setEnabled(true);
    registerPointer->SetActive(true);
    Tap(*cashRegister);
    EXPECT_TRUE(money->gameObject().activeSelf());
    EXPECT_FALSE(registerPointer->activeSelf());
    EXPECT_FALSE(registerHint->enabled());

    money->gameObject().SetActive(false); // paid
    Tap(*cashRegister);
    EXPECT_FALSE(money->gameObject().activeSelf());
}

} // namespace
} // namespace game::test

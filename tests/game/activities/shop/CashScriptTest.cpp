#include "game/activities/shop/CashScript.h"

#include "engine/render/SpriteRenderer.h"
#include "game/state/GameManager.h"
#include "support/ExpectNear.h"
#include "tests/game/activities/giftshop/GiftShopFixture.h"

namespace game::test {
namespace {

using support::ExpectNear;

// The register in the gift shop (see GiftShopFixture), open.
class CashScriptTest : public GiftShopFixture {
protected:
    void Open() { cashRegister->GetComponent<engine::Collider2D>()->setEnabled(true); }
    engine::GameObject* PlacedItemPoint() { return innerArea->arrayOfPoints[0].get(); }
};

TEST_F(CashScriptTest, AnythingButTheMoneyDoesNothing) {
    Begin();
    Open();
    ItemMover::selectedItem = &flower->gameObject();
    flower->transform().setPosition({-1.0f, 3.2f, 0.0f});
    Frame();
    EXPECT_EQ(ItemMover::selectedItem.get(), &flower->gameObject());
    EXPECT_TRUE(RegisterOpen());
    EXPECT_TRUE(flower->isAllowToDrag);
}

// The money is taken from the finger, rises over the slot, drops in behind the register's front and
// is gone with a ring; it is back where it started, hidden. While it slides in the register is shut,
// so nothing else starts a second payment.
TEST_F(CashScriptTest, TheMoneyRisesDropsBehindTheFrontAndIsGone) {
    FreePlay();
    Begin();
    Open();
    GameManager::cakeChoosen = "Chocolate";
    PayWithMoney();
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(RegisterOpen());
    EXPECT_FALSE(money->isAllowToDrag);

    // Frame by frame until it is gone: up over the slot, then behind the front and down into it.
    float highest = 0.0f;
    float lowest = 10.0f;
    bool behindBeforeDropping = true;
    float seconds = 0.0f;
    Interactable* second = nullptr;
    for (; money->gameObject().activeSelf() && seconds < 2.0f; seconds += kFrame) {
        const float y = money->transform().position().y;
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
        if (y < highest - 1e-4f) {
            behindBeforeDropping &=
                money->GetComponent<engine::SpriteRenderer>()->sortingLayerName == "Default_Layer";
        }
        if (!second && y < highest - 0.1f) {
            // Another note held over the register meanwhile is not taken.
            second = &MakeItem("Second Money", {-1.0f, 3.1f}, 60, {0.8f, 0.4f});
            second->gameObject().setTag("cash");
            ItemMover::selectedItem = &second->gameObject();
        }
        Frame();
    }
    EXPECT_NEAR(highest, 3.5f, 1e-3f);
    EXPECT_LT(lowest, 2.6f);
    EXPECT_TRUE(behindBeforeDropping);
    EXPECT_NEAR(seconds, 1.0f, 0.06f);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ItemMover::selectedItem.get(), &second->gameObject()); // still in the hand

    ExpectNear(money->transform().position(), {-4.0f, 3.0f, 0.0f});
    EXPECT_TRUE(Played("vending_beep.wav"));
    EXPECT_TRUE(Played("sparkle.wav"));
    EXPECT_TRUE(cash->completePS->isPlaying());
    EXPECT_EQ(GameManager::cakeChoosen, " ");
    EXPECT_TRUE(RegisterOpen());
}

// During the activity the register ticks paying (row 2), and only when its pointer is set.
class CashScriptTickTest : public CashScriptTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CashScriptTickTest, PayingTicksRowTwoOnlyWithThePointerSet) {
    const bool withPointer = GetParam();
    if (!withPointer) {
        cash->indicator = nullptr;
    }
    Begin();
    PlayIntro();
    Open();
    registerPointer->SetActive(true);
    PayWithMoney();
    Run(1.1f);
    EXPECT_FALSE(money->gameObject().activeSelf());
    EXPECT_EQ(list().IsTaskDone(2), withPointer);
    EXPECT_EQ(list().isTaskComplete, withPointer);
    EXPECT_EQ(registerPointer->activeSelf(), !withPointer);
    EXPECT_TRUE(RegisterOpen());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutPointer, CashScriptTickTest, ::testing::Bool());

TEST_F(CashScriptTest, InFreePlayPayingClearsTheTable) {
    FreePlay();
    Begin();
    Run(2.1f);
    PackGift(*lid);
    PayWithMoney();
    Run(1.2f); // the money is in; the box shrinks
    EXPECT_LT(giftBox->transform().localScale().x, 1.0f);
    EXPECT_EQ(gift->gameObject().parent(), PlacedItemPoint());
    RunUntil([this] { return gift->gameObject().parent() == nullptr; });
    EXPECT_LT(giftBox->transform().localScale().x, 0.05f); // cleared when the box is smallest
}

// In the cake bakery the register stays shut after paying: the bakery's own reset opens it again.
class CashScriptInTheBakeryTest : public RoomFixture {
protected:
    CashScriptInTheBakeryTest() : RoomFixture(std::string(scenes::kCakeBakery)) {
        cashRegister = &MakeObject("Cash Register", {0.0f, 0.0f});
        AddBox(*cashRegister, {1.6f, 1.2f});
        cashRegister->AddComponent<engine::Rigidbody2D>().constraints =
            engine::RigidbodyConstraints2D::FreezeAll;
        cashRegister->AddComponent<CashScript>();
        money = &MakeItem("Money", {-4.0f, 0.0f}, 60, {0.8f, 0.4f});
        money->gameObject().setTag("cash");
    }
    engine::GameObject* cashRegister = nullptr;
    Interactable* money = nullptr;
};

TEST_F(CashScriptInTheBakeryTest, TheRegisterStaysShutAfterPaying) {
    Begin();
    ItemMover::selectedItem = &money->gameObject();
    money->transform().setPosition({0.0f, 0.2f, 0.0f});
    Frame();
    Run(1.1f);
    EXPECT_FALSE(money->gameObject().activeSelf());
    EXPECT_FALSE(cashRegister->GetComponent<engine::Collider2D>()->enabled());
}

} // namespace
} // namespace game::test

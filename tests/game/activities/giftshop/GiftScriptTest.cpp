#include "game/activities/giftshop/GiftScript.h"

#include "support/ExpectNear.h"
#include "tests/game/activities/giftshop/GiftShopFixture.h"

namespace game::test {
namespace {

using support::ExpectNear;
using GiftScriptTest = GiftShopFixture;

// The shop is open from its first frame, intro included: the list comes in over a room that plays.
TEST_F(GiftScriptTest, TheShopIsNotFrozenOnTheFirstFrame) {
    Begin();
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(panel->activeSelf());
    Run(2.6f); // the intro is on
    EXPECT_FALSE(list().introDone());
    EXPECT_FALSE(Frozen());
    PlayIntro();
    EXPECT_TRUE(list().introDone());
    EXPECT_FALSE(Frozen());
}

TEST_F(GiftScriptTest, ACompletedShopOpensWithTheRegisterOpen) {
    FreePlay();
    Begin();
    EXPECT_FALSE(RegisterOpen());
    Run(2.1f);
    EXPECT_TRUE(RegisterOpen());
    EXPECT_FALSE(openButton->activeSelf());
}

// Free play: a bouquet made, a gift packed and closed, paid for. Paying shrinks the box, puts
// everything back where it started, hides the bow and grows the box again, ready for a gift.
TEST_F(GiftScriptTest, PayingInFreePlayClearsTheTable) {
    FreePlay();
    Begin();
    Run(2.1f);
    WrapperOnTable();
    MakeBouquet();
    PackGift(*lid);
    ASSERT_TRUE(bow->activeSelf());
    ASSERT_FALSE(innerArea->GetComponent<engine::Collider2D>()->enabled());
    Tap(*cashRegister);
    ASSERT_TRUE(money->gameObject().activeSelf());
    PayWithMoney();
    Run(1.2f); // the money has gone in, the box shrinks
    EXPECT_LT(giftBox->transform().localScale().x, 1.0f);
    EXPECT_TRUE(bow->activeSelf());
    ASSERT_TRUE(RunUntil([this] { return gift->gameObject().parent() == nullptr; }));
    EXPECT_LT(giftBox->transform().localScale().x, 0.05f); // cleared when the box is smallest
    ExpectNear(gift->transform().position(), {5.0f, 0.0f, 0.0f});
    ExpectNear(lid->transform().position(), {6.0f, 2.0f, 0.0f});
    ExpectNear(flower->transform().position(), {-7.0f, 0.0f, 0.0f});
    ExpectNear(ribbon->transform().position(), {-7.0f, 2.0f, 0.0f});
    EXPECT_EQ(wrapper->gameObject().parent(), wrapperPlace->arrayOfPoints[0].get());
    EXPECT_TRUE(gift->isAllowToDrag);
    EXPECT_TRUE(lid->isAllowToDrag);
    EXPECT_FALSE(bow->activeSelf());
    Run(0.6f);
    ExpectNear(giftBox->transform().localScale(), glm::vec3{1.0f});
    EXPECT_TRUE(innerArea->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(LidPlaceOpen()); // no gift in it
}

// The whole activity in order: the bouquet (row 0), the gift packed and closed (row 1), the money
// at the register (row 2); then the level completes and the table is cleared.
TEST_F(GiftScriptTest, TheThreeTasksCompleteTheLevelAndClearTheTable) {
    Begin();
    PlayIntro();
    WrapperOnTable();
    MakeBouquet();
    Run(2.6f);
    Click(*CloseButton());
    Run(1.1f);
    EXPECT_FALSE(RegisterOpen());

    PackGift(*lid);
    Run(4.6f); // row 1 ticked two seconds after the lid, the tick shown
    Click(*CloseButton());
    Run(1.0f);
    ASSERT_TRUE(RegisterOpen());
    EXPECT_TRUE(registerPointer->activeSelf());
    Tap(*cashRegister);
    PayWithMoney();
    Run(1.1f);
    EXPECT_TRUE(list().IsTaskDone(2));
    EXPECT_FALSE(registerPointer->activeSelf());
    Run(2.6f);
    EXPECT_EQ(prefs().GetInt(ActivityKey(scenes::kGift)), 0);
    Click(*CloseButton());
    Run(1.1f);
    EXPECT_EQ(prefs().GetInt(ActivityKey(scenes::kGift)), 1);
    EXPECT_EQ(prefs().GetInt("LevelComplete"), 1);
    Run(1.1f);
    EXPECT_EQ(gift->gameObject().parent(), nullptr);
    EXPECT_FALSE(bow->activeSelf());
    ExpectNear(giftBox->transform().localScale(), glm::vec3{1.0f});
}

} // namespace
} // namespace game::test

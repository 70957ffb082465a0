#include "game/activities/giftshop/BoxLidGiftScript.h"

#include "tests/game/activities/giftshop/GiftShopFixture.h"

namespace game::test {
namespace {

using BoxLidGiftScriptTest = GiftShopFixture;

// Closing the box reports row 1 two seconds after the lid lands. With the bouquet already made, the
// register's hint handler opens at three seconds, the pointer and the register itself at five;
// without it the register stays shut.
class BoxLidGiftScriptTimingTest : public GiftShopFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(BoxLidGiftScriptTimingTest, ClosingTheBoxTicksRowOneAndOpensTheRegisterOnceBothAreDone) {
    const bool bouquetFirst = GetParam();
    Begin();
    PlayIntro();
    if (bouquetFirst) {
        WrapperOnTable();
        MakeBouquet();
        Run(2.6f);
        Click(*CloseButton());
        Run(1.1f);
    }
    PackGift(*lid);
    Run(1.9f);
    EXPECT_FALSE(list().IsTaskDone(1));
    Run(0.2f);
    EXPECT_TRUE(list().IsTaskDone(1));
    Run(0.8f); // 2.9 s
    EXPECT_FALSE(registerHint->enabled());
    Run(0.2f);
    EXPECT_EQ(registerHint->enabled(), bouquetFirst);
    Run(1.8f); // 4.9 s
    EXPECT_FALSE(RegisterOpen());
    EXPECT_FALSE(registerPointer->activeSelf());
    Run(0.2f);
    EXPECT_EQ(RegisterOpen(), bouquetFirst);
    EXPECT_EQ(registerPointer->activeSelf(), bouquetFirst);
}

INSTANTIATE_TEST_SUITE_P(BouquetMadeFirstOrNot, BoxLidGiftScriptTimingTest, ::testing::Bool());

// The lid arriving closes the box: the gift and the lid stay put, the bow shows, the closing is
// celebrated at the lid and, a second later, at the box. Putting a lid on again changes nothing.
TEST_F(BoxLidGiftScriptTest, TheClosedBoxHoldsItsGiftShowsTheBowAndIsCelebratedOnce) {
    Begin();
    PlayIntro();
    PackGift(*lid);
    EXPECT_FALSE(gift->isAllowToDrag);
    EXPECT_FALSE(lid->isAllowToDrag);
    EXPECT_TRUE(bow->activeSelf());
    EXPECT_TRUE(controller->taskCompleteForLid);
    EXPECT_TRUE(completePS->isPlaying());
    Run(1.1f);
    EXPECT_TRUE(taskCompletePS->isPlaying());
    Run(3.5f); // row 1 ticked
    Click(*CloseButton());
    ASSERT_FALSE(list().isTaskComplete);

    PlaceOn(*lidArea, lid2->gameObject());
    EXPECT_TRUE(lid2->isAllowToDrag);
    Run(2.1f);
    EXPECT_FALSE(list().isTaskComplete); // not reported again
}

TEST_F(BoxLidGiftScriptTest, InFreePlayClosingTheBoxOpensTheRegisterAtOnce) {
    FreePlay();
    Begin();
    Run(2.1f);
    EXPECT_FALSE(registerHint->enabled());
    PackGift(*lid);
    EXPECT_TRUE(RegisterOpen());
    EXPECT_TRUE(registerHint->enabled()); // the money comes out at the next press
    EXPECT_TRUE(bow->activeSelf());
    EXPECT_FALSE(gift->isAllowToDrag);
    EXPECT_FALSE(lid->isAllowToDrag);
    EXPECT_FALSE(registerPointer->activeSelf()); // no hints in free play
}

} // namespace
} // namespace game::test

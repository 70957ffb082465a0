#include "game/activities/giftshop/BouquetMakingScript.h"

#include "tests/game/activities/giftshop/GiftShopFixture.h"

namespace game::test {
namespace {

using BouquetMakingScriptTest = GiftShopFixture;

// The wrapper on the table opens its slots; during the activity it is also held there. Taken away,
// its slots shut.
class BouquetWrapperTest : public GiftShopFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(BouquetWrapperTest, TheWrapperOnTheTableOpensItsSlots) {
    const bool guided = GetParam();
    if (!guided) {
        FreePlay();
    }
    Begin();
    WrapperOnTable();
    EXPECT_TRUE(SlotsOpen());
    EXPECT_EQ(wrapper->isAllowToDrag, !guided);
    EXPECT_EQ(bouquet->tmp.get(), &wrapper->gameObject());

    wrapper->gameObject().SetParent(nullptr, true);
    Frame();
    EXPECT_FALSE(SlotsOpen());
    EXPECT_FALSE(bouquet->tmp);
}

INSTANTIATE_TEST_SUITE_P(GuidedOrFree, BouquetWrapperTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Guided" : "FreePlay"; });

// A flower alone is no bouquet; with a ribbon it is: row 0 is ticked, the bouquet may be carried and
// both stay on it.
TEST_F(BouquetMakingScriptTest, AFlowerAndARibbonMakeTheBouquet) {
    Begin();
    PlayIntro();
    WrapperOnTable();
    PlaceOn(*flowerSlot, flower->gameObject());
    EXPECT_TRUE(BouquetMakingScript::flowerAttached);
    EXPECT_FALSE(bouquet->taskComplete);
    EXPECT_FALSE(list().IsTaskDone(0));
    EXPECT_FALSE(flower->isAllowToDrag);

    PlaceOn(*ribbonSlot, ribbon->gameObject());
    EXPECT_TRUE(bouquet->taskComplete);
    EXPECT_TRUE(list().IsTaskDone(0));
    EXPECT_TRUE(wrapper->isAllowToDrag);
    EXPECT_FALSE(ribbon->isAllowToDrag);
    EXPECT_TRUE(taskCompletePS->isPlaying());
    EXPECT_FALSE(RegisterOpen()); // the gift is not packed yet
}

// Whichever of the two is finished second opens the register: the bouquet after the box, at once.
TEST_F(BouquetMakingScriptTest, FinishingTheBouquetAfterTheBoxOpensTheRegisterAtOnce) {
    Begin();
    PlayIntro();
    PackGift(*lid);
    Run(4.6f);
    Click(*CloseButton());
    Run(1.1f);
    ASSERT_FALSE(RegisterOpen());
    WrapperOnTable();
    MakeBouquet();
    EXPECT_TRUE(RegisterOpen());
    EXPECT_TRUE(registerHint->enabled());
    EXPECT_TRUE(registerPointer->activeSelf());
}

TEST_F(BouquetMakingScriptTest, InFreePlayTheSlotsOnlyHoldWhatTheyAreGiven) {
    FreePlay();
    Begin();
    WrapperOnTable();
    MakeBouquet();
    EXPECT_FALSE(BouquetMakingScript::flowerAttached);
    EXPECT_FALSE(BouquetMakingScript::ribbonAttached);
    EXPECT_TRUE(flower->isAllowToDrag);
    EXPECT_TRUE(ribbon->isAllowToDrag);
    EXPECT_FALSE(bouquet->taskComplete);
}

} // namespace
} // namespace game::test

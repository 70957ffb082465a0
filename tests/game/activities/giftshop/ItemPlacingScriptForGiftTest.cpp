#include "game/activities/giftshop/ItemPlacingScriptForGift.h"

#include "tests/game/activities/giftshop/GiftShopFixture.h"

namespace game::test {
namespace {

using ItemPlacingScriptForGiftTest = GiftShopFixture;

// The lid only goes on a packed box: its place is shut while the box is empty, opens with a gift
// inside (the box then takes no second gift) and shuts again when the gift leaves.
TEST_F(ItemPlacingScriptForGiftTest, TheLidsPlaceIsOpenOnlyWhileAGiftIsInTheBox) {
    FreePlay();
    Begin();
    EXPECT_FALSE(LidPlaceOpen());
    PlaceOn(*innerArea, gift->gameObject());
    EXPECT_TRUE(LidPlaceOpen());
    EXPECT_TRUE(inner->objectPlaced);
    EXPECT_FALSE(innerArea->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(gift->isAllowToDrag);

    gift->ResetMe();
    Frame();
    EXPECT_FALSE(LidPlaceOpen());
    EXPECT_FALSE(inner->objectPlaced);
}

// During the activity the first gift is celebrated and its hint goes; a later gift changes nothing.
TEST_F(ItemPlacingScriptForGiftTest, TheFirstGiftOfTheActivityIsCelebrated) {
    Begin();
    giftPointer->SetActive(true);
    PlaceOn(*innerArea, gift->gameObject());
    EXPECT_TRUE(controller->taskCompleteForGiftPutting);
    EXPECT_FALSE(giftPointer->activeSelf());
    EXPECT_TRUE(completePS->isPlaying());
    EXPECT_TRUE(LidPlaceOpen());
}

// A box that was left closed comes back with its lid already on the lid's place, brought there
// before the gift was (while the place was still shut to it): once the gift is in, the box closes as
// if the lid had just arrived.
TEST_F(ItemPlacingScriptForGiftTest, ABoxRestoredClosedClosesOnceItsGiftIsIn) {
    FreePlay();
    Begin();
    Run(2.1f);
    lid->gameObject().SetParent(lidArea->arrayOfPoints[0].get(), false);
    lid->transform().setLocalPosition(glm::vec3{0.0f});
    ASSERT_FALSE(bow->activeSelf());
    PlaceOn(*innerArea, gift->gameObject());
    EXPECT_TRUE(bow->activeSelf());
    EXPECT_FALSE(lid->isAllowToDrag);
    EXPECT_TRUE(registerHint->enabled());
}

} // namespace
} // namespace game::test

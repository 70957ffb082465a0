/*
 * Tests the vending control against the coin slot it shares dispensers with. A press disables both
 * dispensers' colliders, clears the slot's coinEntered and puts the control's own picture on the
 * indicator, whether or not a coin was inserted.
 */
#include "game/props/coins/VendingMachineHandler.h"

#include "tests/game/props/coins/CoinMachineFixture.h"

namespace game::test {
namespace {

using VendingMachineHandlerTest = CoinMachineFixture;

TEST_F(VendingMachineHandlerTest, AVendingPressWithoutACoinStillSwitchesOffAndShowsItsPicture) {
    Begin();
    // Enabled by hand, since no coin does it here; otherwise the checks for off would pass without
    // the press doing anything.
    dispensers[0]->GetComponent<engine::Collider2D>()->setEnabled(true);
    dispensers[1]->GetComponent<engine::Collider2D>()->setEnabled(true);
    vending->OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    EXPECT_FALSE(On(0));
    EXPECT_FALSE(On(1));
    EXPECT_FALSE(slot->coinEntered);
    EXPECT_EQ(indicatorSprite->sprite, vending->indicatorSprite);
    vending->OnMouseUp();
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(VendingMachineHandlerTest, AVendingPressReArmsTheSlotForTheNextCoin) {
    Interactable& first = MakeCoin("First");
    Interactable& second = MakeCoin("Second");
    Begin();
    Insert(first);
    vending->OnMouseDown();
    vending->OnMouseUp();
    EXPECT_FALSE(On(0));
    // The second coin is accepted only if the press cleared the first one; the indicator then goes
    // back to the slot's picture.
    Insert(second);
    EXPECT_TRUE(slot->coinEntered);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_TRUE(On(0));
    EXPECT_EQ(indicatorSprite->sprite, slot->indicatorSprite);
}

} // namespace
} // namespace game::test

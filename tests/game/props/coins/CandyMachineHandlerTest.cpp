#include "game/props/coins/CandyMachineHandler.h"

#include "engine/render/Sprite.h"
#include "game/state/GameManager.h"
#include "tests/game/props/coins/CoinMachineFixture.h"

namespace game::test {
namespace {

using CandyMachineHandlerTest = CoinMachineFixture;

TEST_F(CandyMachineHandlerTest, ACoinSwitchesTheDispensersOnAndIsKeptOutOfReach) {
    Interactable& coin = MakeCoin("Coin");
    Begin();
    Insert(coin);
    EXPECT_TRUE(slot->coinEntered);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_EQ(coin.gameObject().parent(), positions->child(0));
    EXPECT_EQ(coin.transform().localPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(coin.isAllowToDrag);
    auto* sprite = coin.GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sortingLayerName, "Default_Layer");
    EXPECT_EQ(sprite->sortingOrder, 8);
    EXPECT_TRUE(On(0));
    EXPECT_TRUE(On(1));
    EXPECT_EQ(indicatorSprite->sprite, slot->indicatorSprite);
    EXPECT_EQ(sounds->effectSource->playingOneShots(), (std::vector<std::string>{"sounds/button_click.wav"}));
}

TEST_F(CandyMachineHandlerTest, ACoinInTheSlotTakesBackItsOwnSize) {
    Interactable& coin = MakeCoin("Coin");
    Begin();
    coin.transform().setLocalScale(glm::vec3{0.4f}); // drawn smaller while carried up the wall
    Insert(coin);
    ASSERT_EQ(coin.gameObject().parent(), positions->child(0));
    EXPECT_EQ(coin.transform().localScale(), coin.originalScale);
}

TEST_F(CandyMachineHandlerTest, ACoinStaysDraggableWhileALidIsOff) {
    Interactable& coin = MakeCoin("Coin");
    Begin();
    GameManager::lidOff = true;
    Insert(coin);
    EXPECT_TRUE(slot->coinEntered);
    EXPECT_EQ(coin.gameObject().parent(), positions->child(0));
    EXPECT_TRUE(coin.isAllowToDrag);
}

TEST_F(CandyMachineHandlerTest, ASecondCoinIsIgnoredUntilTheFirstIsUsed) {
    Interactable& first = MakeCoin("First");
    Interactable& second = MakeCoin("Second");
    Begin();
    Insert(first);
    Insert(second);
    EXPECT_EQ(ItemMover::selectedItem.get(), &second.gameObject());
    EXPECT_EQ(second.gameObject().parent(), nullptr);
    EXPECT_TRUE(second.isAllowToDrag);
    EXPECT_EQ(sounds->effectSource->playingOneShots().size(), 1u);
}

// Used, the coin is spent: it drops inside the machine out of sight, the indicator shows what it
// showed before the coin, and the slot takes the next coin.
TEST_F(CandyMachineHandlerTest, AUsedCoinIsSpentAndTheIndicatorGoesBack) {
    Interactable& coin = MakeCoin("Coin");
    indicatorSprite->sprite = Picture("art/test/switch_off.svg");
    Begin();
    const auto before = indicatorSprite->sprite;
    Insert(coin);
    ASSERT_EQ(indicatorSprite->sprite, slot->indicatorSprite);
    slot->CoinUsed();
    EXPECT_FALSE(slot->coinEntered);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_EQ(coin.gameObject().parent(), positions->child(0)) << "it keeps its place in the machine";
    EXPECT_EQ(indicatorSprite->sprite, before);
}

// A room put back from its file with an unspent coin in the slot: the machine is ready again, as it
// was when the room was left. A spent coin there arms nothing.
TEST_F(CandyMachineHandlerTest, AnUnspentCoinFoundInTheSlotArmsTheMachineAgain) {
    Interactable& coin = MakeCoin("Coin");
    Begin();
    coin.gameObject().SetParent(positions->child(0), false);
    coin.transform().setLocalPosition(glm::vec3(0.0f));
    slot->ArmForCoinInside();
    EXPECT_TRUE(slot->coinEntered);
    EXPECT_TRUE(On(0));
    EXPECT_TRUE(On(1));
    EXPECT_EQ(indicatorSprite->sprite, slot->indicatorSprite);
    EXPECT_TRUE(sounds->effectSource->playingOneShots().empty()) << "no coin sound: nothing went in";

    slot->CoinUsed();
    SetDispensersOn(slot->machine, false);
    slot->ArmForCoinInside();
    EXPECT_FALSE(slot->coinEntered) << "the coin in there is spent";
    EXPECT_FALSE(On(0));
}

} // namespace
} // namespace game::test

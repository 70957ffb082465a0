#include "game/props/coins/CandyGeneratorHandler.h"

#include "game/props/stateful/ObjectGenerator.h"
#include "tests/game/props/coins/CoinMachineFixture.h"

namespace game::test {
namespace {

using CandyGeneratorHandlerTest = CoinMachineFixture;

TEST_F(CandyGeneratorHandlerTest, AGeneratorPressSwitchesOnlyItselfOffAndReArmsTheSlot) {
    Interactable& first = MakeCoin("First");
    Interactable& second = MakeCoin("Second");
    Begin();
    Insert(first);
    generator->OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    generator->OnMouseUp();
    EXPECT_FALSE(CameraController::stop);
    EXPECT_FALSE(slot->coinEntered);
    EXPECT_FALSE(On(1));
    EXPECT_TRUE(On(0));

    Insert(second); // a full machine still takes the coin, which stays where it was dropped
    EXPECT_TRUE(slot->coinEntered);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_EQ(second.gameObject().parent(), nullptr);
    EXPECT_TRUE(On(1));
}

// The crank carries both its own handler and the candy dispenser: one finger press reaches both, so
// a coin buys exactly one candy and the crank takes no touch until the next coin.
TEST_F(CandyGeneratorHandlerTest, AFingerOnTheCrankHandsOutOneCandyPerCoin) {
    engine::GameObject& crank = *dispensers[1];
    engine::GameObject& pool = MakeObject("Pool", {-6.0f, 4.0f});
    std::vector<Interactable*> candies;
    for (int i = 0; i < 2; ++i) {
        candies.push_back(&MakeItem("Candy" + std::to_string(i), {-6.0f, 4.0f}, 4, {0.3f, 0.3f}, &pool));
    }
    engine::GameObject& spout = MakeObject("Spout", {-2.0f, 0.5f});
    MakeGround("Floor", {0.0f, -3.0f}); // what comes out falls onto it
    auto& candyGenerator = crank.AddComponent<ObjectGenerator>();
    for (Interactable* candy : candies) {
        candyGenerator.arrayOfObjectsHolding.emplace_back(&candy->gameObject());
    }
    candyGenerator.isObjectToHideAutoAtStart = true;
    candyGenerator.instantiationPoint = &spout;
    Interactable& coin = MakeCoin("Coin");
    Begin();

    Press({-2.0f, 2.0f}); // no coin yet: the crank is off
    Release();
    EXPECT_FALSE(candies[0]->gameObject().activeSelf());

    Insert(coin);
    Press({-2.0f, 2.0f});
    Release();
    EXPECT_TRUE(candies[0]->gameObject().activeSelf());
    EXPECT_EQ(candies[0]->gameObject().parent(), nullptr);
    EXPECT_FALSE(slot->coinEntered);
    EXPECT_FALSE(On(1));
    Run(0.2f);

    Press({-2.0f, 2.0f}); // the coin is used up
    Release();
    EXPECT_FALSE(candies[1]->gameObject().activeSelf());
    EXPECT_EQ(candyGenerator.currentIndexToActive, 1);
}

} // namespace
} // namespace game::test

#include "game/props/stateful/ObjectGenerator.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

// A dispenser at (-4, 2) whose first child is its box picture and whose next two children are the
// pool (kept at (-6, 4)); items come out at (-4, 0) and fall to the floor at y = -3.
class DispenserTest : public RoomFixture {
protected:
    explicit DispenserTest(const std::string& name = "Dispenser") {
        MakeGround("Floor", {0.0f, -3.0f});
        dispenser = &MakeObject(name, {-4.0f, 2.0f});
        AddBox(*dispenser, {1.0f, 1.0f});
        AddSprite(MakeObject("Box", {-4.0f, 2.0f}, dispenser), 1);
        for (int i = 0; i < 2; ++i) {
            // Kept clear of the dispenser's own collider so a tap presses the dispenser.
            pool.push_back(&MakeItem("Ball" + std::to_string(i), {-6.0f, 4.0f}, 4, {0.4f, 0.4f}, dispenser));
        }
        spout = &MakeObject("Spout", {-4.0f, 0.0f});
        generator = &dispenser->AddComponent<ObjectGenerator>();
        for (Interactable* item : pool) {
            generator->arrayOfObjectsHolding.emplace_back(&item->gameObject());
        }
        generator->instantiationPoint = spout;
        generator->tappingSound = world.service<engine::Assets>().Load<engine::AudioClip>("sounds/pop.wav");
    }

    void Tap() {
        Press({-4.0f, 2.0f});
        Release();
    }
    static float Y(const Interactable& item) { return item.gameObject().transform().position().y; }
    std::vector<std::string> Effects() const { return sounds->effectSource->playingOneShots(); }

    engine::GameObject* dispenser = nullptr;
    engine::GameObject* spout = nullptr;
    ObjectGenerator* generator = nullptr;
    std::vector<Interactable*> pool;
};

TEST_F(DispenserTest, ThePoolWaitsHiddenAndLocked) {
    generator->isObjectToHideAutoAtStart = true;
    Begin();
    for (Interactable* item : pool) {
        EXPECT_FALSE(item->isAllowToDrag);
        EXPECT_FALSE(item->gameObject().activeSelf());
    }
}

TEST_F(DispenserTest, AnInfinitePoolHandsOutItemsInOrderAndStartsOver) {
    generator->isObjectToHideAutoAtStart = true;
    Begin();
    Tap();
    Interactable& first = *pool[0];
    EXPECT_EQ(first.gameObject().parent(), nullptr);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_TRUE(first.isAllowToDrag);
    EXPECT_EQ(generator->currentIndexToActive, 1);
    Run(0.7f);
    EXPECT_NEAR(Y(first), -3.0f, 1e-3f); // settled on the floor below the spout

    Tap();
    EXPECT_EQ(pool[1]->gameObject().parent(), nullptr);
    EXPECT_EQ(generator->currentIndexToActive, 2);
    Run(0.7f);

    Tap(); // past the end: from the start again
    EXPECT_EQ(generator->currentIndexToActive, 1);
    Run(0.1f);
    EXPECT_LT(Y(first), 0.0f);
    EXPECT_GT(Y(first), -3.0f); // put back at the spout and falling again
}

// A ball that was handed out and is then sent back (a toy box that puts things away, a drop over
// nothing) goes back into the dispenser, hidden and locked as it waited, and comes out in its turn.
TEST_F(DispenserTest, AHandedOutItemThatIsResetGoesBackIntoTheDispenser) {
    generator->isObjectToHideAutoAtStart = true;
    Begin();
    const glm::vec3 waiting = pool[0]->transform().localPosition();
    Tap();
    Run(0.7f);
    Interactable& first = *pool[0];
    ASSERT_EQ(first.gameObject().parent(), nullptr);
    first.ResetMe();
    EXPECT_EQ(first.gameObject().parent(), dispenser);
    EXPECT_EQ(first.transform().localPosition(), waiting);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_FALSE(first.isAllowToDrag);

    Tap();
    Run(0.7f);
    Tap(); // the first one's turn again
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_EQ(first.gameObject().parent(), nullptr);
    EXPECT_TRUE(first.isAllowToDrag);
}

TEST_F(DispenserTest, AUsedUpFinitePoolHandsOutWhatIsLeftUnderTheDispenser) {
    generator->isGenerateInfinite = false;
    generator->currentIndexToActive = 2; // the pool is used up
    Interactable& spare = MakeItem("Spare", {-6.0f, 4.0f}, 4, {0.4f, 0.4f}, dispenser);
    Begin();
    pool[0]->gameObject().SetParent(nullptr, true);
    pool[1]->gameObject().SetParent(nullptr, true); // only the box and the spare are left

    Tap();
    EXPECT_EQ(spare.gameObject().parent(), nullptr);
    EXPECT_TRUE(spare.isAllowToDrag);
    EXPECT_EQ(dispenser->childCount(), 1);
    EXPECT_EQ(generator->currentIndexToActive, 2);

    Run(0.7f);
    const glm::vec3 before = spare.gameObject().transform().position();
    Tap(); // one child left: nothing but the sound
    EXPECT_EQ(dispenser->childCount(), 1);
    EXPECT_EQ(spare.gameObject().transform().position(), before);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/pop.wav"}));
}

TEST_F(DispenserTest, NothingComesOutWhileAnItemIsCarried) {
    Interactable& cup = MakeItem("Cup", {5.0f, 0.0f});
    Begin();
    ItemMover::selectedItem = &cup.gameObject();
    generator->OnMouseDown();
    EXPECT_EQ(generator->currentIndexToActive, 0);
    EXPECT_EQ(pool[0]->gameObject().parent(), dispenser);
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(DispenserTest, PickOnClickPutsTheNewItemInTheFinger) {
    generator->isObjectPickWhenClick = true;
    Begin();
    Press({-4.0f, 2.0f});
    EXPECT_EQ(ItemMover::selectedItem.get(), &pool[0]->gameObject());
    MoveTo({2.0f, -1.0f});
    EXPECT_NEAR(pool[0]->gameObject().transform().position().x, 2.0f, 1e-3f);
    Release();
    Run(0.7f);
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
}

class CoffeeMachineTest : public DispenserTest {
protected:
    CoffeeMachineTest() : DispenserTest("CoffeeMachineButton") {}
};

TEST_F(CoffeeMachineTest, TheCoffeeMachineButtonKeepsItsCupsLocked) {
    Begin();
    Tap();
    EXPECT_EQ(pool[0]->gameObject().parent(), nullptr);
    EXPECT_FALSE(pool[0]->isAllowToDrag);
}

} // namespace
} // namespace game::test

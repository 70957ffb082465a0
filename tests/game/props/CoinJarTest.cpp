/*
 * Exercises two coin props in a simulated room: a jar with a removable lid, and a coin slot that
 * arms two dispensers. Each fixture wires its objects before a test calls Begin(), then the tests
 * either call the mouse handlers directly or go through Press() and Release(). A carried item is
 * imitated by setting ItemMover::selectedItem and moving the item onto a collider, so the next
 * Frame() delivers the contact. Jar moves are tweens that need game time, while a coin in the
 * machine is seated within that one frame. The props meet through static state: selectedItem,
 * GameManager::lidOff and CameraController::stop.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "game/props/stateful/ObjectGenerator.h"
#include "game/props/coins/CandyGeneratorHandler.h"
#include "game/props/coins/CandyMachineHandler.h"
#include "game/props/coins/JarHandler.h"
#include "game/props/coins/LidHandler.h"
#include "game/props/coins/VendingMachineHandler.h"
#include "game/state/GameManager.h"
#include "tests/game/input/RoomFixture.h"

namespace game::test {
namespace {

// Enough game time for a chain of `steps` tweens of gameSpeed each to end.
float Chain(int steps) {
    // The extra 0.1 s lets the last tween's end be processed before a test looks at the result;
    // Chain(2), for example, is two gameSpeed periods plus 0.1 s.
    return static_cast<float>(steps) * GameManager::gameSpeed + 0.1f;
}

// A jar at the origin: back drawing at order 5, front at 10, two coin slots near the bottom, the
// opening (inactive while closed) at y 0.5 and the lid on top of it. One coin already sits in slot 0.
class CoinJarTest : public RoomFixture {
protected:
    // The sorting orders are spaced so a result names its neighbour: a coin dropped in is expected
    // at 6 (back 5 + 1, behind the front) and a seated lid at 11 (front 10 + 1). Changing either
    // order here means changing those expectations.
    CoinJarTest() {
        ResetForNewLaunch();
        jar = &MakeObject("Jar", {0.0f, 0.0f});
        AddSprite(MakeObject("Back", {0.0f, 0.0f}, jar), 5);
        AddSprite(MakeObject("Front", {0.0f, 0.0f}, jar), 10);
        slots = &MakeObject("Slots", {0.0f, 0.0f}, jar);
        MakeObject("Slot0", {-0.3f, -0.6f}, slots);
        MakeObject("Slot1", {0.3f, -0.6f}, slots);

        opening = &MakeObject("Opening", {0.0f, 0.5f}, jar);
        AddBox(*opening, {1.0f, 0.3f});
        jarHandler = &opening->AddComponent<JarHandler>();
        jarHandler->coinObject = slots;
        jarHandler->backObject = jar->Find("Back");
        jarHandler->frontObject = jar->Find("Front");
        jarHandler->lidSound = Clip("button_click.wav");
        // Closed means inactive, so the physics step reports no coin contacts to the handler. No
        // Rigidbody2D is added here, because the tests expect one to appear on opening and to be
        // gone again after closing.
        opening->SetActive(false);

        lid = &MakeItem("Lid", {0.0f, 0.6f}, 12, {1.2f, 0.2f}, jar);
        lid->gameObject().setTag("lid");
        lid->isAllowToDrag = false;
        lidHandler = &lid->gameObject().AddComponent<LidHandler>();
        lidHandler->coinObject = slots;
        lidHandler->colliderArea = opening;

        inside = &MakeCoin("Inside", {-0.3f, -0.6f}, slots->child(0));
        // Starts locked like the lid, matching a closed jar; tests watch this coin to see opening
        // free it and closing lock it again.
        inside->isAllowToDrag = false;
    }

    Interactable& MakeCoin(const std::string& name, glm::vec2 position,
                           engine::GameObject* parent = nullptr) {
        Interactable& coin = MakeItem(name, position, 3, {0.3f, 0.3f}, parent);
        // The tag is set by hand on each coin, as "lid" is on the lid, since MakeItem is given
        // only a name, position, order, size and parent.
        coin.gameObject().setTag("coin");
        return coin;
    }
    ClipPtr Clip(const std::string& name) {
        return world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }
    void OpenJar() {
        // The press starts the lid's move and holds the camera, and the release gives the camera
        // back. Waiting three tweens leaves a margin, so callers find the jar fully open. It needs
        // lidOff to be false, or the press moves nothing.
        lidHandler->OnMouseDown();
        lidHandler->OnMouseUp();
        Run(Chain(3));
    }
    // The coin is held over the opening (just above its centre) and touches it on the next frame.
    void HoldOverOpening(Interactable& coin, float dy = 0.1f) {
        // Sets the carried item directly, without a finger on the screen. The default dy puts the
        // coin at y 0.6 against the opening's 0.5: the handler takes a coin only from above the
        // centre, so a dy of zero or less would leave it in the hand.
        ItemMover::selectedItem = &coin.gameObject();
        coin.transform().setPosition({0.0f, 0.5f + dy, 0.0f});
        Frame();
    }

    engine::GameObject* jar = nullptr;
    engine::GameObject* slots = nullptr;
    engine::GameObject* opening = nullptr;
    JarHandler* jarHandler = nullptr;
    Interactable* lid = nullptr;
    LidHandler* lidHandler = nullptr;
    Interactable* inside = nullptr;
};

TEST_F(CoinJarTest, TappingTheLidLiftsItAsideAndOpensTheJar) {
    Begin();
    lidHandler->OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(lidHandler->stop);
    lidHandler->OnMouseUp();
    EXPECT_FALSE(CameraController::stop);
    // Works out as 2 * gameSpeed - 0.1 s, just short of two tweens. The opening must still be
    // inactive here, so no coin can enter while the lid is moving.
    Run(Chain(2) - 0.2f); // still on its way down
    EXPECT_FALSE(GameManager::lidOff);
    EXPECT_FALSE(opening->activeSelf());
    // If this press restarted the move, the lid would not end at the single offset checked below:
    // 0.6 to the right, and 0.15 up then 0.7 down, which is y 0.05.
    lidHandler->OnMouseDown(); // taps while it moves are ignored
    Run(1.0f);

    EXPECT_TRUE(GameManager::lidOff);
    EXPECT_FALSE(lidHandler->stop);
    EXPECT_TRUE(lid->isAllowToDrag);
    EXPECT_TRUE(inside->isAllowToDrag);
    EXPECT_EQ(lid->gameObject().parent(), nullptr);
    const glm::vec3 p = lid->transform().position();
    EXPECT_NEAR(p.x, 0.6f, 1e-4f);
    EXPECT_NEAR(p.y, 0.6f + 0.15f - 0.7f, 1e-4f);
    ASSERT_TRUE(opening->activeSelf());
    // The body is created by opening the jar, not by the fixture. Freezing all its axes keeps the
    // opening at y 0.5 instead of falling under gravity.
    auto* body = opening->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->constraints, engine::RigidbodyConstraints2D::FreezeAll);
    EXPECT_NEAR(opening->transform().position().y, 0.5f, 1e-5f); // the frozen body does not drift
}

// Uses real touches, so it also covers how a press finds the lid. The disabled half waits out a
// whole opening, so a late start would be caught too; the same touch then works once the handler
// is enabled.
TEST_F(CoinJarTest, AFingerOnTheLidOpensTheJarUnlessTheLidIsSwitchedOff) {
    Begin();
    lidHandler->setEnabled(false);
    Press({0.0f, 0.6f});
    Release();
    Run(Chain(3));
    EXPECT_FALSE(GameManager::lidOff);

    lidHandler->setEnabled(true);
    Press({0.0f, 0.6f});
    EXPECT_TRUE(CameraController::stop);
    Release();
    Run(Chain(3));
    EXPECT_FALSE(CameraController::stop);
    EXPECT_TRUE(GameManager::lidOff);
    EXPECT_TRUE(opening->activeSelf());
}

TEST_F(CoinJarTest, TheLidCannotBeTappedOpenWhileAnotherLidOrCapIsOff) {
    Begin();
    // lidOff is one flag for every lid and cap, so setting it by hand stands for another container
    // being open. This lid must then stay parented to its jar, locked, with its stop flag clear.
    GameManager::lidOff = true;
    lidHandler->OnMouseDown();
    EXPECT_TRUE(CameraController::stop); // the press still holds the camera
    EXPECT_FALSE(lidHandler->stop);
    Run(Chain(3));
    EXPECT_EQ(lid->gameObject().parent(), jar);
    EXPECT_FALSE(opening->activeSelf());
    EXPECT_FALSE(lid->isAllowToDrag);
}

// The coin leaves the hand and locks at the moment of contact, and stop stays true for the two
// tweens that follow. Layer and order change after the first tween, and the slot becomes its
// parent after the second, which is why the checks are split across two waits.
TEST_F(CoinJarTest, ACoinDroppedFromAboveFallsIntoTheFirstFreeSlot) {
    Interactable& coin = MakeCoin("Coin", {4.0f, 0.0f});
    Begin();
    OpenJar();
    HoldOverOpening(coin);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(coin.isAllowToDrag);
    EXPECT_TRUE(jarHandler->stop);

    Run(Chain(1));
    auto* sprite = coin.GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sortingLayerName, "Default_Layer");
    EXPECT_EQ(sprite->sortingOrder, 6);
    Run(Chain(1));
    EXPECT_FALSE(jarHandler->stop);
    EXPECT_EQ(coin.gameObject().parent(), slots->child(1)); // slot 0 holds the first coin
    EXPECT_EQ(coin.transform().localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(coin.isAllowToDrag);
}

TEST_F(CoinJarTest, ASecondCoinIsIgnoredWhileTheFirstGoesIn) {
    Interactable& first = MakeCoin("First", {4.0f, 0.0f});
    Interactable& second = MakeCoin("Second", {5.0f, 0.0f});
    Begin();
    OpenJar();
    HoldOverOpening(first);
    Run(0.2f);
    ASSERT_TRUE(jarHandler->stop);
    // A height of 0.12 instead of 0.1 gives this coin its own resting value, y 0.62, so the later
    // check shows that the jar never moved it.
    HoldOverOpening(second, 0.12f);
    EXPECT_EQ(ItemMover::selectedItem.get(), &second.gameObject()); // still in the hand
    EXPECT_TRUE(second.isAllowToDrag);

    Run(Chain(2));
    EXPECT_EQ(first.gameObject().parent(), slots->child(1));
    EXPECT_EQ(second.gameObject().parent(), nullptr);
    EXPECT_NEAR(second.transform().position().y, 0.62f, 1e-5f);
    EXPECT_NE(second.GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default_Layer");
}

TEST_F(CoinJarTest, ACoinInAFullJarStaysWhereItFellAndCannotBeDragged) {
    // Fills the second slot; the fixture's own coin already holds the first, so the dropped coin
    // has nowhere to go.
    MakeCoin("Other", {0.3f, -0.6f}, slots->child(1));
    Interactable& coin = MakeCoin("Coin", {4.0f, 0.0f});
    Begin();
    OpenJar();
    HoldOverOpening(coin);
    Run(Chain(2));
    EXPECT_FALSE(jarHandler->stop);
    EXPECT_EQ(coin.gameObject().parent(), nullptr);
    const glm::vec3 p = coin.transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    // The fall is measured from the opening's centre, not from the coin: 0.5 - 0.4 = 0.1, though
    // the coin was let go at 0.6. With no free slot the second stage never comes, so the coin gets
    // no parent and stays locked, while stop is cleared for the next coin.
    EXPECT_NEAR(p.y, 0.5f - 0.4f, 1e-5f);
    EXPECT_FALSE(coin.isAllowToDrag);
}

// Carried up to the jar, the coin and the lid are drawn smaller by the room; seated, they are their
// own size again.
TEST_F(CoinJarTest, ACoinAndTheLidSeatedInTheJarTakeBackTheirOwnSize) {
    Interactable& coin = MakeCoin("Coin", {4.0f, 0.0f});
    Begin();
    OpenJar();
    // Shrinks the coin by hand, so the test needs no wall or height rule from the room.
    coin.transform().setLocalScale(glm::vec3{0.4f});
    HoldOverOpening(coin);
    Run(Chain(2));
    ASSERT_EQ(coin.gameObject().parent(), slots->child(1));
    EXPECT_EQ(coin.transform().localScale(), coin.originalScale);

    lid->transform().setLocalScale(glm::vec3{0.5f});
    ItemMover::selectedItem = &lid->gameObject();
    lid->transform().setPosition({0.1f, 0.55f, 0.0f});
    Frame();
    Run(Chain(2));
    // Makes sure the lid has really closed the jar first; otherwise the size would be compared in
    // the middle of the move.
    ASSERT_FALSE(GameManager::lidOff);
    EXPECT_EQ(lid->transform().localScale(), lid->originalScale);
}

// Touches the jar must ignore, delivered straight to the opening so the guard itself is tested.
TEST_F(CoinJarTest, CoinsFromBelowOrIntoAClosedJarAreLeftAlone) {
    struct Case {
        const char* name;
        bool lidOff;
        float dy; // coin height relative to the opening
    };
    // The first two rows fail on height alone, and the level row shows that the comparison is
    // strict: 0.5 against 0.5 is not above. The last row has a good height, so only lidOff being
    // false can reject it.
    const Case cases[] = {
        {"from below", true, -0.1f}, {"level with it", true, 0.0f}, {"lid on", false, 0.1f}};
    Interactable& coin = MakeCoin("Coin", {4.0f, 0.0f});
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::lidOff = c.lidOff;
        ItemMover::selectedItem = &coin.gameObject();
        coin.transform().setPosition({0.0f, 0.5f + c.dy, 0.0f});
        // The jar is never opened here, so its inactive opening gets no contacts of its own and
        // this hand-made one is the only touch. One coin serves all the cases because each must
        // leave it exactly as it was.
        engine::Collision2D touch;
        touch.gameObject = &coin.gameObject();
        touch.collider = coin.GetComponent<engine::Collider2D>();
        jarHandler->OnCollisionEnter2D(touch);
        Run(Chain(2));
        EXPECT_EQ(ItemMover::selectedItem.get(), &coin.gameObject());
        EXPECT_TRUE(coin.isAllowToDrag);
        EXPECT_FALSE(jarHandler->stop);
        EXPECT_NEAR(coin.transform().position().y, 0.5f + c.dy, 1e-5f);
    }
}

TEST_F(CoinJarTest, ClosingSealsTheCoinsAndOpeningAgainFreesThem) {
    Begin();
    OpenJar();
    ASSERT_TRUE(inside->isAllowToDrag);
    ItemMover::selectedItem = &lid->gameObject();
    lid->transform().setPosition({0.1f, 0.55f, 0.0f});
    Frame();
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(lid->isAllowToDrag);
    // Stops 0.1 s before the two closing tweens end, then steps frame by frame until lidOff
    // clears. Twelve frames at 60 per second are 0.2 s, so the close must come within about 0.1 s
    // of the expected time. Leaving the loop on that very frame catches the click while it is
    // still listed as playing.
    Run(2.0f * GameManager::gameSpeed - 0.1f);
    EXPECT_TRUE(GameManager::lidOff);
    for (int i = 0; i < 12 && GameManager::lidOff; ++i) {
        Frame();
    }
    EXPECT_EQ(sounds->effectSource->playingOneShots(), (std::vector<std::string>{"sounds/button_click.wav"}));

    EXPECT_FALSE(GameManager::lidOff);
    EXPECT_FALSE(opening->activeSelf());
    EXPECT_EQ(opening->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_EQ(lid->gameObject().parent(), jar);
    const glm::vec3 p = lid->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    // The lid is seated on the opening's centre, y 0.5, not at the 0.6 where the fixture built it.
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);
    auto* sprite = lid->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sortingLayerName, "Default_Layer");
    EXPECT_EQ(sprite->sortingOrder, 11);
    EXPECT_FALSE(inside->isAllowToDrag);
    EXPECT_FALSE(lid->isAllowToDrag);

    // A second opening proves that closing left everything reusable: the lid can be tapped again
    // and the opening gets a new body after the old one was removed.
    OpenJar();
    EXPECT_TRUE(GameManager::lidOff);
    EXPECT_TRUE(inside->isAllowToDrag);
    EXPECT_TRUE(lid->isAllowToDrag);
    ASSERT_TRUE(opening->activeSelf());
    ASSERT_NE(opening->GetComponent<engine::Rigidbody2D>(), nullptr);
}

// A candy machine: a coin slot at (4, 0) with one coin position, two dispensers switched off, an
// indicator; a vending control and a candy generator control.
class CoinMachineTest : public RoomFixture {
protected:
    // Unlike the jar's opening, the slot is active from the start and gets its frozen body here.
    // There is a single coin position, so a second coin finds the machine full.
    CoinMachineTest() {
        ResetForNewLaunch();
        engine::GameObject& back = MakeObject("MachineBack", {4.0f, 0.0f});
        AddSprite(back, 7);
        positions = &MakeObject("Positions", {4.0f, 0.0f});
        MakeObject("Position0", {4.0f, -0.2f}, positions);
        slotArea = &MakeObject("Slot", {4.0f, 0.0f});
        AddBox(*slotArea, {0.6f, 0.6f});
        slotArea->AddComponent<engine::Rigidbody2D>().constraints = engine::RigidbodyConstraints2D::FreezeAll;
        slot = &slotArea->AddComponent<CandyMachineHandler>();
        slot->coinObject = positions;
        slot->backObject = &back;
        slot->coinSound = world.service<engine::Assets>().Load<engine::AudioClip>("sounds/button_click.wav");
        indicator = &MakeObject("Indicator", {4.0f, 1.0f});
        indicatorSprite = &AddSprite(*indicator, 8);
        slot->indicator = indicator;
        // The slot and the vending control get different pictures for the same indicator, so a
        // test can tell which of them changed it last.
        slot->indicatorSprite = Picture("art/test/cupboard_door_open.svg");

        for (int i = 0; i < 2; ++i) {
            engine::GameObject& d = MakeObject("Dispenser" + std::to_string(i), {-4.0f + 2.0f * i, 2.0f});
            // A disabled collider is what makes a dispenser dead to touch; On() reads this same
            // flag.
            AddBox(d, {1.0f, 1.0f}).setEnabled(false);
            dispensers.push_back(&d);
            slot->machine.emplace_back(&d);
        }
        vending = &dispensers[0]->AddComponent<VendingMachineHandler>();
        // Handed over only after the loop has filled the list. The vending control thus knows both
        // dispensers, while the generator control gets no list and can switch off only its own.
        vending->machine = slot->machine;
        vending->coinArea = slotArea;
        vending->indicator = indicator;
        vending->indicatorSprite = Picture("art/test/cupboard_door_closed.svg");
        generator = &dispensers[1]->AddComponent<CandyGeneratorHandler>();
        generator->coinArea = slotArea;
    }

    std::shared_ptr<const engine::Sprite> Picture(const std::string& path) {
        return world.service<engine::Assets>().Load<engine::Sprite>(path);
    }
    Interactable& MakeCoin(const std::string& name) {
        Interactable& coin = MakeItem(name, {-6.0f, -3.0f}, 3, {0.3f, 0.3f});
        coin.gameObject().setTag("coin");
        return coin;
    }
    void Insert(Interactable& coin) {
        ItemMover::selectedItem = &coin.gameObject();
        // Slightly off the slot's centre at (4, 0), so a local position of exactly zero afterwards
        // shows that the coin was snapped into place. One frame is enough, as no tween is
        // involved.
        coin.transform().setPosition({4.1f, 0.1f, 0.0f});
        Frame();
    }
    bool On(int i) const { return dispensers[i]->GetComponent<engine::Collider2D>()->enabled(); }

    engine::GameObject* positions = nullptr;
    engine::GameObject* slotArea = nullptr;
    CandyMachineHandler* slot = nullptr;
    engine::GameObject* indicator = nullptr;
    engine::SpriteRenderer* indicatorSprite = nullptr;
    std::vector<engine::GameObject*> dispensers;
    VendingMachineHandler* vending = nullptr;
    CandyGeneratorHandler* generator = nullptr;
};

TEST_F(CoinMachineTest, ACoinSwitchesTheDispensersOnAndIsKeptOutOfReach) {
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
    // One above the machine back's order of 7, the same rule the jar follows.
    EXPECT_EQ(sprite->sortingOrder, 8);
    EXPECT_TRUE(On(0));
    EXPECT_TRUE(On(1));
    EXPECT_EQ(indicatorSprite->sprite, slot->indicatorSprite);
    EXPECT_EQ(sounds->effectSource->playingOneShots(), (std::vector<std::string>{"sounds/button_click.wav"}));
}

TEST_F(CoinMachineTest, ACoinInTheSlotTakesBackItsOwnSize) {
    Interactable& coin = MakeCoin("Coin");
    Begin();
    coin.transform().setLocalScale(glm::vec3{0.4f}); // drawn smaller while carried up the wall
    Insert(coin);
    ASSERT_EQ(coin.gameObject().parent(), positions->child(0));
    EXPECT_EQ(coin.transform().localScale(), coin.originalScale);
}

TEST_F(CoinMachineTest, ACoinStaysDraggableWhileALidIsOff) {
    Interactable& coin = MakeCoin("Coin");
    Begin();
    // The flag is shared with the jar: while it is set, the slot seats the coin as usual but skips
    // locking it.
    GameManager::lidOff = true;
    Insert(coin);
    EXPECT_TRUE(slot->coinEntered);
    EXPECT_EQ(coin.gameObject().parent(), positions->child(0));
    EXPECT_TRUE(coin.isAllowToDrag);
}

TEST_F(CoinMachineTest, ASecondCoinIsIgnoredUntilTheFirstIsUsed) {
    Interactable& first = MakeCoin("First");
    Interactable& second = MakeCoin("Second");
    Begin();
    Insert(first);
    Insert(second);
    EXPECT_EQ(ItemMover::selectedItem.get(), &second.gameObject());
    EXPECT_EQ(second.gameObject().parent(), nullptr);
    EXPECT_TRUE(second.isAllowToDrag);
    // Still one sound after two coins, so the ignored coin did not even trigger the slot's click.
    EXPECT_EQ(sounds->effectSource->playingOneShots().size(), 1u);
}

TEST_F(CoinMachineTest, AVendingPressWithoutACoinStillSwitchesOffAndShowsItsPicture) {
    Begin();
    // Switches the dispensers on by hand, as no coin has done it, so that the press has something
    // to switch off.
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

TEST_F(CoinMachineTest, AVendingPressReArmsTheSlotForTheNextCoin) {
    Interactable& first = MakeCoin("First");
    Interactable& second = MakeCoin("Second");
    Begin();
    Insert(first);
    // The press clears coinEntered, which is what lets the second coin in. The indicator goes from
    // the slot's picture to the vending one and back to the slot's.
    vending->OnMouseDown();
    vending->OnMouseUp();
    EXPECT_FALSE(On(0));
    Insert(second);
    EXPECT_TRUE(slot->coinEntered);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_TRUE(On(0));
    EXPECT_EQ(indicatorSprite->sprite, slot->indicatorSprite);
}

TEST_F(CoinMachineTest, AGeneratorPressSwitchesOnlyItselfOffAndReArmsTheSlot) {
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
    // The other dispenser stays on, unlike after a vending press, which switches off both.
    EXPECT_TRUE(On(0));

    Insert(second); // a full machine still takes the coin, which stays where it was dropped
    EXPECT_TRUE(slot->coinEntered);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_EQ(second.gameObject().parent(), nullptr);
    EXPECT_TRUE(On(1));
}

// The crank carries both its own handler and the candy dispenser: one finger press reaches both, so
// a coin buys exactly one candy and the crank takes no touch until the next coin.
TEST_F(CoinMachineTest, AFingerOnTheCrankHandsOutOneCandyPerCoin) {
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
    // Hides the pooled candies when the room begins, so an active candy later can only have been
    // handed out.
    candyGenerator.isObjectToHideAutoAtStart = true;
    candyGenerator.instantiationPoint = &spout;
    Interactable& coin = MakeCoin("Coin");
    Begin();

    Press({-2.0f, 2.0f}); // no coin yet: the crank is off
    Release();
    EXPECT_FALSE(candies[0]->gameObject().activeSelf());

    Insert(coin);
    // The crank's own handler turns the collider off during this press, yet the generator on the
    // same object must still receive it, or the coin would be spent without a candy.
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
    // The index counts candies handed out: one after three presses, since the first came before
    // the coin and the last after it was spent.
    EXPECT_EQ(candyGenerator.currentIndexToActive, 1);
}

} // namespace
} // namespace game::test

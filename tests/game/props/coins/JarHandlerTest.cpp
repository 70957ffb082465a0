/*
 * Tests what happens at a jar's opening: a coin held above it leaves the hand and settles in a
 * free slot, and the lid held there closes the jar. Results arrive in stages, so the tests stage a
 * touch, check what changes at once, then run time forward and check where things ended up. Begin
 * comes first and OpenJar next, because the jar starts closed. GameManager::lidOff and
 * ItemMover::selectedItem are shared state, which the tests both set and read.
 */
#include "game/props/coins/JarHandler.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "game/state/GameManager.h"
#include "tests/game/props/coins/CoinJarFixture.h"

namespace game::test {
namespace {

using JarHandlerTest = CoinJarFixture;

TEST_F(JarHandlerTest, ACoinDroppedFromAboveFallsIntoTheFirstFreeSlot) {
    Interactable& coin = MakeCoin("Coin", {4.0f, 0.0f});
    Begin();
    OpenJar();
    HoldOverOpening(coin);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(coin.isAllowToDrag);
    EXPECT_TRUE(jarHandler->stop);

    // The drop is checked in two stages: after the first the coin has its new drawing layer and
    // order, and after the second it has its parent and the jar accepts coins again.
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

TEST_F(JarHandlerTest, ASecondCoinIsIgnoredWhileTheFirstGoesIn) {
    Interactable& first = MakeCoin("First", {4.0f, 0.0f});
    Interactable& second = MakeCoin("Second", {5.0f, 0.0f});
    Begin();
    OpenJar();
    HoldOverOpening(first);
    // Short enough that the first coin is still going in. The assertion below guards this, since
    // without a busy jar the rest of the test would prove nothing.
    Run(0.2f);
    ASSERT_TRUE(jarHandler->stop);
    HoldOverOpening(second, 0.12f);
    EXPECT_EQ(ItemMover::selectedItem.get(), &second.gameObject()); // still in the hand
    EXPECT_TRUE(second.isAllowToDrag);

    Run(Chain(2));
    EXPECT_EQ(first.gameObject().parent(), slots->child(1));
    EXPECT_EQ(second.gameObject().parent(), nullptr);
    // The second coin was held 0.12 above the opening at y = 0.5, so 0.62 means it has not moved
    // at all.
    EXPECT_NEAR(second.transform().position().y, 0.62f, 1e-5f);
    EXPECT_NE(second.GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default_Layer");
}

TEST_F(JarHandlerTest, ACoinInAFullJarStaysWhereItFellAndCannotBeDragged) {
    // Slot 0 already holds a coin, so filling slot 1 leaves no free place.
    MakeCoin("Other", {0.3f, -0.6f}, slots->child(1));
    Interactable& coin = MakeCoin("Coin", {4.0f, 0.0f});
    Begin();
    OpenJar();
    HoldOverOpening(coin);
    Run(Chain(2));
    // The jar is ready for another touch even though this coin found no slot; the coin itself
    // stays locked.
    EXPECT_FALSE(jarHandler->stop);
    EXPECT_EQ(coin.gameObject().parent(), nullptr);
    const glm::vec3 p = coin.transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    // The opening is at 0.5 and the coin drops 0.4 from it, so it rests at 0.1, without a parent.
    EXPECT_NEAR(p.y, 0.5f - 0.4f, 1e-5f);
    EXPECT_FALSE(coin.isAllowToDrag);
}

// Carried up to the jar, the coin and the lid are drawn smaller by the room; seated, they are their
// own size again.
TEST_F(JarHandlerTest, ACoinAndTheLidSeatedInTheJarTakeBackTheirOwnSize) {
    Interactable& coin = MakeCoin("Coin", {4.0f, 0.0f});
    Begin();
    OpenJar();
    // Shrinks the coin by hand, as the room would while it is carried, so that the comparison with
    // originalScale shows the size was really restored.
    coin.transform().setLocalScale(glm::vec3{0.4f});
    HoldOverOpening(coin);
    Run(Chain(2));
    ASSERT_EQ(coin.gameObject().parent(), slots->child(1));
    EXPECT_EQ(coin.transform().localScale(), coin.originalScale);

    lid->transform().setLocalScale(glm::vec3{0.5f});
    ItemMover::selectedItem = &lid->gameObject();
    // Just above the opening at y = 0.5 and 0.1 to the side, so the lid need not be placed exactly
    // to close the jar.
    lid->transform().setPosition({0.1f, 0.55f, 0.0f});
    Frame();
    Run(Chain(2));
    // The lid must have closed the jar first, otherwise the size check would look at a lid that
    // was never seated.
    ASSERT_FALSE(GameManager::lidOff);
    EXPECT_EQ(lid->transform().localScale(), lid->originalScale);
}

// Touches the jar must ignore, delivered straight to the opening so the guard itself is tested.
TEST_F(JarHandlerTest, CoinsFromBelowOrIntoAClosedJarAreLeftAlone) {
    struct Case {
        const char* name;
        bool lidOff;
        float dy; // coin height relative to the opening
    };
    // The first two cases have the jar open and fail on height alone: the coin is at 0.4, then at
    // exactly 0.5, so level does not count as above. The third has a good height, 0.6, and fails
    // on the closed lid alone.
    const Case cases[] = {
        {"from below", true, -0.1f}, {"level with it", true, 0.0f}, {"lid on", false, 0.1f}};
    Interactable& coin = MakeCoin("Coin", {4.0f, 0.0f});
    Begin();
    // One coin serves all three cases. Flag, held item and position are set again on each pass,
    // while isAllowToDrag and stop carry over, so a case that wrongly took the coin could also
    // upset the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::lidOff = c.lidOff;
        ItemMover::selectedItem = &coin.gameObject();
        coin.transform().setPosition({0.0f, 0.5f + c.dy, 0.0f});
        engine::Collision2D touch;
        touch.gameObject = &coin.gameObject();
        touch.collider = coin.GetComponent<engine::Collider2D>();
        jarHandler->OnCollisionEnter2D(touch);
        // Waits as long as a real drop would take, so that a delayed reaction would show up too.
        Run(Chain(2));
        EXPECT_EQ(ItemMover::selectedItem.get(), &coin.gameObject());
        EXPECT_TRUE(coin.isAllowToDrag);
        EXPECT_FALSE(jarHandler->stop);
        EXPECT_NEAR(coin.transform().position().y, 0.5f + c.dy, 1e-5f);
    }
}

TEST_F(JarHandlerTest, ClosingSealsTheCoinsAndOpeningAgainFreesThem) {
    Begin();
    OpenJar();
    ASSERT_TRUE(inside->isAllowToDrag);
    ItemMover::selectedItem = &lid->gameObject();
    lid->transform().setPosition({0.1f, 0.55f, 0.0f});
    Frame();
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(lid->isAllowToDrag);
    // Stops 0.1 s before two gameSpeed periods are over: the lid has left the hand, but the jar
    // still counts as open until the animation ends.
    Run(2.0f * GameManager::gameSpeed - 0.1f);
    EXPECT_TRUE(GameManager::lidOff);
    // Steps to the first frame on which the jar is closed, so the click is looked for while it is
    // still playing. The limit of 12 frames makes a lid that never closes fail the checks below
    // instead of looping for ever.
    for (int i = 0; i < 12 && GameManager::lidOff; ++i) {
        Frame();
    }
    EXPECT_EQ(sounds->effectSource->playingOneShots(), (std::vector<std::string>{"sounds/button_click.wav"}));

    EXPECT_FALSE(GameManager::lidOff);
    EXPECT_FALSE(opening->activeSelf());
    // Closing removes the opening's body as well as deactivating the object; opening again has to
    // add a body, which the end of this test checks.
    EXPECT_EQ(opening->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_EQ(lid->gameObject().parent(), jar);
    const glm::vec3 p = lid->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);
    auto* sprite = lid->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sortingLayerName, "Default_Layer");
    EXPECT_EQ(sprite->sortingOrder, 11);
    EXPECT_FALSE(inside->isAllowToDrag);
    // A seated lid cannot be dragged off; it becomes draggable again once the jar has been opened.
    EXPECT_FALSE(lid->isAllowToDrag);

    OpenJar();
    EXPECT_TRUE(GameManager::lidOff);
    EXPECT_TRUE(inside->isAllowToDrag);
    EXPECT_TRUE(lid->isAllowToDrag);
    ASSERT_TRUE(opening->activeSelf());
    ASSERT_NE(opening->GetComponent<engine::Rigidbody2D>(), nullptr);
}

} // namespace
} // namespace game::test

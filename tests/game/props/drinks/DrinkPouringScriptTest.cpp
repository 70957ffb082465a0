/*
 * Tests pouring from a dragged bottle into a glass, from contact to stored level. A contact that
 * qualifies takes the bottle from the hand, locks both items, flies and tilts the bottle, raises
 * the liquid to 0.31 and then releases everything. GameManager::pourDrink permits pouring and
 * GameManager::isFull blocks it for all glasses, so the tests set these after Begin and before the
 * contact. The remaining tests cover contacts that must leave everything as it was, and levels
 * kept in the preferences.
 */
#include "game/props/drinks/DrinkPouringScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "game/state/GameManager.h"
#include "tests/game/props/drinks/BottleFixture.h"

namespace game::test {
namespace {

using BottlePourTest = BottleFixture;
using BottleCapTest = BottleCapFixture;

TEST_F(BottlePourTest, APourTiltsTheBottleAndFillsTheGlassGraduallyThenDropsIt) {
    Begin();
    GameManager::pourDrink = true;
    DragOnto(*glassA);
    EXPECT_FALSE(ItemMover::selectedItem) << "the bottle is taken from the finger";
    EXPECT_FALSE(bottle->isAllowToDrag);
    EXPECT_FALSE(Item(*glassA).isAllowToDrag);

    Run(1.05f); // flown above the glass and tilted
    const glm::vec3 above = bottle->transform().position();
    // The glass stands at (0, -2), so the bottle hangs 0.6 to its right and 1.1 above it.
    EXPECT_NEAR(above.x, 0.6f, 1e-4f);
    EXPECT_NEAR(above.y, -0.9f, 1e-4f);
    EXPECT_NEAR(bottle->transform().eulerAngles().z, 120.0f, 0.01f);
    EXPECT_TRUE(particles->isPlaying());

    Run(0.4f);
    // Taken 1.45 s after the contact, in the middle of filling; a level strictly between empty and
    // 0.31 shows that the liquid rises over time and does not jump.
    const float partway = Liquid(*glassA).size.y;
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 0.31f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.x, 0.2f) << "the width stays";

    Run(3.0f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.31f);
    EXPECT_TRUE(GameManager::isFull);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_FALSE(bottle->gameObject().GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_NEAR(bottle->transform().eulerAngles().z, 0.0f, 0.01f);
    EXPECT_TRUE(bottle->isAllowToDrag);
    EXPECT_TRUE(Item(*glassA).isAllowToDrag);
}

TEST_F(BottlePourTest, ContactsThatDoNotPour) {
    struct Case {
        const char* name;
        bool pourDrink;
        bool isFull;
        bool dragged;
        const char* tag;
    };
    // Each row spoils one condition of a contact that would pour, which is pourDrink set, isFull
    // clear, the bottle held and the tag "drink". A row that pours therefore points at the check
    // that failed.
    const Case cases[] = {
        {"cap still on", false, false, true, "drink"},
        {"a glass is already full", true, true, true, "drink"},
        {"nothing is dragged", true, false, false, "drink"},
        {"not a drink", true, false, true, "Untagged"},
    };
    Begin();
    for (const Case& c : cases) {
        GameManager::pourDrink = c.pourDrink;
        GameManager::isFull = c.isFull;
        bottle->gameObject().setTag(c.tag);
        // Clears what the previous case left in the hand, since a contact that does not pour keeps
        // the bottle there.
        ItemMover::selectedItem.reset();
        if (c.dragged) {
            ItemMover::selectedItem = &bottle->gameObject();
        }
        Touch(*glassA, bottle->gameObject());
        // Long enough for the flight, the tilt and part of the filling, so a pour started by
        // mistake would show in the level.
        Run(3.0f);
        EXPECT_EQ(static_cast<bool>(ItemMover::selectedItem), c.dragged) << c.name;
        EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.0f) << c.name;
        EXPECT_TRUE(bottle->isAllowToDrag) << c.name;
        EXPECT_TRUE(Item(*glassA).isAllowToDrag) << c.name;
    }
}

TEST_F(BottlePourTest, AfterOneFullGlassNothingPoursUntilSomeoneDrinksThenTheGlassFillsFromEmpty) {
    Begin();
    GameManager::pourDrink = true;
    DragOnto(*glassA);
    Run(4.0f);
    ASSERT_TRUE(GameManager::isFull);

    // Glass B is empty, but isFull does not belong to one glass, so the full glass A blocks it as
    // well.
    DragOnto(*glassB);
    Run(4.0f);
    EXPECT_FLOAT_EQ(Liquid(*glassB).size.y, 0.0f) << "the other glass gets nothing";
    EXPECT_TRUE(ItemMover::selectedItem);
    DragOnto(*glassA);
    Run(4.0f);
    EXPECT_FLOAT_EQ(glassA->height, 0.31f) << "no second pour either";

    // A character drinks from glass A (what the mouth does in the wedding hall).
    GameManager::isFull = false;
    // Empties the glass as a drinker would. The width 0.18 differs from the original 0.2 on
    // purpose, so the last check shows that a pour changes the height and keeps the width it
    // finds.
    Liquid(*glassA).size = {0.18f, 0.0f};
    DragOnto(*glassA);
    // The bottle needs about 1.05 s to get into place, which leaves roughly a quarter of a second
    // of filling. A pour that went on from the old 0.31 would be above the 0.2 limit.
    Run(1.3f);
    const float partway = Liquid(*glassA).size.y;
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 0.2f) << "the new pour starts from empty";
    Run(3.0f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.31f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.x, 0.18f);
}

TEST_F(BottlePourTest, AGlassCarriedOntoAStandingBottleIsPutDownWithoutPouring) {
    Begin();
    GameManager::pourDrink = true;
    // The roles are swapped: the glass is held and the bottle stands still, so the same contact
    // must not pour even though pourDrink is set.
    ItemMover::selectedItem = &glassA->gameObject();
    Touch(*glassA, bottle->gameObject());
    Run(3.0f);
    EXPECT_EQ(ItemMover::selectedItem.get(), &glassA->gameObject()) << "still in the finger";
    EXPECT_TRUE(Item(*glassA).isAllowToDrag);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.0f);
    EXPECT_NEAR(glassA->transform().eulerAngles().z, 0.0f, 0.01f) << "the glass does not tilt";
    const glm::vec3 p = glassA->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, -2.0f, 1e-4f);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(BottlePourTest, APouredGlassKeepsItsLevelInTheStore) {
    auto& prefs = world.service<engine::Prefs>();
    // Written before Begin, because the stored level has to be in the glass as soon as the room
    // has started. The key is the name of the juice object.
    prefs.SetFloat("GlassB Juice", 0.31f); // glass B was left full on an earlier visit
    Begin();
    EXPECT_FLOAT_EQ(Liquid(*glassB).size.y, 0.31f);
    EXPECT_FLOAT_EQ(Liquid(*glassB).size.x, 0.2f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.0f) << "nothing stored: the room's own level";

    GameManager::pourDrink = true;
    DragOnto(*glassA);
    Run(4.0f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("GlassA Juice"), 0.31f);
}

TEST_F(BottleCapTest, ABottleWithItsCapOnDoesNotPourWhileAnotherBottlesCapIsOff) {
    Begin();
    // Another bottle's cap has come off: bottles may pour, but this one is still closed.
    GameManager::lidOff = true;
    GameManager::pourDrink = true;
    DragOnto(*glassA);
    Run(3.0f);
    // The bottle stays in the hand because its own cap is still attached; the shared flags alone
    // are not enough.
    EXPECT_EQ(ItemMover::selectedItem.get(), &bottle->gameObject());
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.0f);
    EXPECT_TRUE(Item(*glassA).isAllowToDrag);

    // With its own cap off too it pours.
    cap->gameObject().SetParent(nullptr, true);
    // The earlier contact was ignored for good, so a new one is needed after the cap has come off.
    DragOnto(*glassA);
    Run(4.0f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.31f);
}

} // namespace
} // namespace game::test

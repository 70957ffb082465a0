#include "game/activities/boutique/ClothAttacherObjects.h"

#include "engine/core/Assets.h"
#include "support/ExpectNear.h"
#include "tests/game/activities/boutique/BoutiqueFixture.h"

namespace game::test {
namespace {

using support::ExpectNear;

// The woman at x -4 and the man at x 4 stand on the floor (y -3); the women's rack hangs at (-1, 2)
// and the men's at (1.5, 2), three garments each.
class ClothAttacherObjectsTest : public BoutiqueFixture {
protected:
    ClothAttacherObjectsTest() {
        floor = &MakeGround("Floor", {0.0f, -3.0f});
        woman = &MakeFigure("FemaleCharacter 1", {-4.0f, -2.0f}, true);
        man = &MakeFigure("MaleCharacter 1", {4.0f, -2.0f}, false);
        women = MakeRack("Women's Rack", {-1.0f, 2.0f}, true, 3);
        men = MakeRack("Men's Rack", {1.5f, 2.0f}, false, 3);
    }

    void ExpectInItsSlot(ClothAttacherObjects& piece, engine::GameObject& slot, int sibling) {
        EXPECT_EQ(piece.gameObject().parent(), &slot);
        EXPECT_EQ(piece.gameObject().siblingIndex(), sibling);
        ExpectNear(piece.transform().position(), piece.previousPosition);
        ExpectNear(piece.transform().localScale(), glm::vec3(1.0f));
        EXPECT_EQ(piece.GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default_Layer");
    }

    engine::GameObject* floor = nullptr;
    CharacterManager* woman = nullptr;
    CharacterManager* man = nullptr;
    Rack women;
    Rack men;
};

TEST_F(ClothAttacherObjectsTest, StartRemembersTheSlot) {
    engine::GameObject& shelf = MakeObject("Shelf", {6.0f, 0.0f});
    MakeGarment("Folded Shirt", {6.0f, 0.0f}, false, 1, &shelf);
    ClothAttacherObjects& piece = MakeGarment("Folded Dress", {7.0f, 0.5f}, true, 2, &shelf);
    Begin();
    ExpectNear(piece.previousPosition, {7.0f, 0.5f, 0.0f});
    EXPECT_EQ(piece.parentObject.get(), &shelf);
    EXPECT_EQ(piece.childNum, 1);
    EXPECT_EQ(piece.mySpriteRenderer.get(), piece.GetComponent<engine::SpriteRenderer>());
}

// The shown dress dropped on the woman: she changes into it, the piece is back on the rack at once,
// its sound plays and the rack shows its next garment.
TEST_F(ClothAttacherObjectsTest, AFittingPieceDressesTheCharacterAndTheRackShowsTheNextOne) {
    Begin();
    ClothAttacherObjects& piece = *women.garments[0];
    Press({-1.0f, 2.0f});
    MoveTo({-4.0f, -2.0f});
    Release();
    Run(0.1f);
    EXPECT_EQ(woman->currentDressNumber, 1);
    EXPECT_TRUE(IsShown(*woman, 1));
    EXPECT_FALSE(IsShown(*woman, 0));
    ExpectInItsSlot(piece, *women.parent, 0);
    EXPECT_EQ(Shown(women), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Shown(men), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/sparkle.wav"});
}

// Wherever a piece that dresses nobody is let go, it goes back to its slot: on a character of the
// other gender, on the floor (unlike ordinary items), in the air above the floor, or on a hanger
// with no room. Nobody is dressed and the rack stays as it was.
struct NoTakerCase {
    const char* name;
    bool womensPiece;
    glm::vec2 dropAt;
};
void PrintTo(const NoTakerCase& c, std::ostream* out) {
    *out << c.name;
}

class ClothAttacherNoTakerTest : public ClothAttacherObjectsTest,
                                 public ::testing::WithParamInterface<NoTakerCase> {};

TEST_P(ClothAttacherNoTakerTest, ThePieceGoesBackToItsSlot) {
    PlacingObjectData& hanger = MakeArea("Full Hanger", {7.0f, 1.0f}, {1.0f, 1.0f}, 1);
    Interactable& coat = MakeItem("Coat", {7.0f, 1.0f}, 5, {1.0f, 1.0f}, hanger.arrayOfPoints[0].get());
    coat.isAllowToDrag = false;
    Begin();
    Rack& rack = GetParam().womensPiece ? women : men;
    ClothAttacherObjects& piece = *rack.garments[0];
    Accept(piece, hanger);
    const glm::vec3 from = piece.transform().position();
    Drag({from.x, from.y}, GetParam().dropAt, 0.6f);
    ExpectInItsSlot(piece, *rack.parent, 0);
    EXPECT_TRUE(IsShown(*woman, 0));
    EXPECT_TRUE(IsShown(*man, 0));
    EXPECT_EQ(Shown(rack), (std::vector<bool>{true, false, false}));
}

INSTANTIATE_TEST_SUITE_P(Drops, ClothAttacherNoTakerTest,
                         ::testing::Values(NoTakerCase{"WomensDressOnTheMan", true, {4.0f, -2.0f}},
                                           NoTakerCase{"MensShirtOnTheWoman", false, {-4.0f, -2.0f}},
                                           NoTakerCase{"OnTheFloor", true, {-7.0f, -2.95f}},
                                           NoTakerCase{"AboveTheFloor", true, {-7.0f, 0.0f}},
                                           NoTakerCase{"OnAFullHanger", true, {7.0f, 1.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A piece hung on an accepting hanger stays there: on its point, in the hanger's drawing order, and
// the hanger says so once the piece has arrived.
TEST_F(ClothAttacherObjectsTest, APieceDroppedOnAHangerStaysThere) {
    PlacingObjectData& hanger = MakeArea("Hanger", {-7.0f, 1.0f}, {1.2f, 1.2f}, 1, 40);
    engine::GameObject& shelf = MakeObject("Shelf", {6.0f, 0.0f});
    ClothAttacherObjects& piece = MakeGarment("Folded Dress", {6.0f, 0.0f}, true, 2, &shelf);
    Accept(piece, hanger);
    int placed = 0;
    hanger.OnObjectPlaced.Add(this, 0, [&](engine::GameObject*) { ++placed; });
    Begin();
    Drag({6.0f, 0.0f}, {-6.9f, 1.1f});
    EXPECT_EQ(piece.gameObject().parent(), hanger.arrayOfPoints[0].get());
    ExpectNear(piece.transform().position(), {-7.0f, 1.0f, 0.0f});
    EXPECT_EQ(piece.GetLowesetSortingOrder(), 40);
    EXPECT_EQ(piece.GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(IsShown(*woman, 0));
    Run(2.0f);
    EXPECT_EQ(piece.gameObject().parent(), hanger.arrayOfPoints[0].get());
    hanger.OnObjectPlaced.RemoveAll(this);
}

// With nothing at all below it (no floor), a piece that found nothing goes back to its start.
TEST_F(ClothAttacherObjectsTest, OverNothingAtAllThePieceGoesBackToItsStart) {
    world.Destroy(*floor);
    Begin();
    ClothAttacherObjects& piece = *men.garments[0];
    Drag({1.5f, 2.0f}, {8.0f, 3.0f});
    EXPECT_EQ(piece.gameObject().parent(), men.parent);
    ExpectNear(piece.transform().position(), {1.5f, 2.0f, 0.0f});
    EXPECT_TRUE(piece.isAllowToDrag);
}

TEST_F(ClothAttacherObjectsTest, DressSpriteShowsTheFoldedPictureOfItsOwnDress) {
    Begin();
    ClothAttacherObjects& piece = *women.garments[0];
    auto& assets = world.service<engine::Assets>();
    for (const char* name : {"coin", "next_button"}) {
        piece.arrayOfFoldedTextures.push_back(
            assets.Load<engine::Sprite>(std::string("art/common/") + name + ".svg"));
    }
    piece.currentIndexHolding = 1;
    piece.DressSprite();
    EXPECT_EQ(piece.mySpriteRenderer->sprite, piece.arrayOfFoldedTextures[1]);
}

} // namespace
} // namespace game::test

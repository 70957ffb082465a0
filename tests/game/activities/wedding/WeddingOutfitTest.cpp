#include "engine/physics/Collider2D.h"
#include "game/activities/boutique/ClothesUpdateScript.h"
#include "game/activities/boutique/CrownHandler.h"
#include "tests/game/activities/boutique/BoutiqueFixture.h"

namespace game::test {
namespace {

// The bride of the wedding hall, who takes the crown: her default outfit is dress 0, the boutique's
// dresses 1 to 3 (entries 0 to 2 of her list).
class WeddingOutfitTest : public BoutiqueFixture {
protected:
    WeddingOutfitTest() : BoutiqueFixture("8. Wedding Scene") {
        bride = &MakeFigure("FemaleCharacter 1", {-2.0f, -1.0f}, true);
        head = &MakeArea("HeadArea", {-2.0f, 0.8f}, {1.0f, 0.5f}, 1, 70, &bride->gameObject());
        script = &bride->gameObject().AddComponent<ClothesUpdateScript>();
        script->defaultClothes = bride->arrayOfDress[0];
        for (int i = 1; i < 4; ++i) {
            script->clothes.push_back(bride->arrayOfDress[static_cast<std::size_t>(i)]);
        }
        script->headPlacingObject = &head->gameObject();
        script->findCrown = true;
    }

    CharacterManager* bride = nullptr;
    PlacingObjectData* head = nullptr;
    ClothesUpdateScript* script = nullptr;
};

// The stored dress is read once, as the hall opens: a later change of the key changes nothing here.
TEST_F(WeddingOutfitTest, TheOutfitIsReadOnceOnEntering) {
    prefs().SetInt("FemaleCharacter 1 clothes", 1);
    Begin();
    ASSERT_TRUE(IsShown(*bride, 2));
    prefs().SetInt("FemaleCharacter 1 clothes", 2);
    Run(1.0f);
    EXPECT_TRUE(IsShown(*bride, 2));
    EXPECT_FALSE(IsShown(*bride, 3));
    EXPECT_FALSE(IsShown(*bride, 0));
}

// No crown was carried from the boutique (or it was taken off there): the bride takes the crown,
// but there is none, so her head stays empty and no carried copy is made.
TEST_F(WeddingOutfitTest, NoCrownNoCrownSteps) {
    ASSERT_FALSE(CrownHandler::tmp);
    Begin();
    EXPECT_FALSE(script->crown);
    EXPECT_EQ(head->arrayOfPoints[0]->childCount(), 0);
    EXPECT_FALSE(CrownHandler::tmp);
    EXPECT_TRUE(IsShown(*bride, 1)); // still dressed: the outfit does not wait for a crown
}

} // namespace
} // namespace game::test

#include "game/characters/OutfitScript.h"

#include "engine/core/Assets.h"
#include "tests/game/characters/CharacterFixture.h"

namespace game::test {
namespace {

// A character whose two dresses each bring their own sleeves (on the arms' skinned meshes) and
// shoes (on a leg's sprite); the second dress also comes with the second pair of trousers.
class OutfitScriptTest : public CharacterFixture {
protected:
    OutfitScriptTest() {
        character = &MakeCharacter("Man", {0.0f, 0.0f});
        world.BeginConstruction();
        leg = &MakeObject("Leg", {0.0f, -1.0f}, &character->gameObject());
        AddSprite(*leg, 8);
        for (int i = 0; i < 2; ++i) {
            character->arrayOfPants.emplace_back(
                &MakeObject("Pants" + std::to_string(i), {0.0f, -1.0f}, &character->gameObject()));
            character->arrayOfPants.back()->SetActive(i == 0);
        }
        auto& assets = world.service<engine::Assets>();
        for (int i = 0; i < 2; ++i) {
            auto& outfit = character->arrayOfDress[static_cast<std::size_t>(i)]->AddComponent<OutfitScript>();
            outfit.parts = {character->gameObject().Find("SpriteMeshes/LeftArm_2"),
                            character->gameObject().Find("SpriteMeshes/RightArm_2"), leg};
            const char* sleeve = i == 0 ? "art/common/coin.svg" : "art/common/star.svg";
            outfit.pictures = {
                assets.Load<engine::Sprite>(sleeve), assets.Load<engine::Sprite>(sleeve),
                assets.Load<engine::Sprite>(i == 0 ? "art/common/tick.svg" : "art/common/sparkle.svg")};
            outfit.pantNumber = i == 0 ? -1 : 1;
            outfits.push_back(&outfit);
        }
        world.EndConstruction();
    }
    std::string Sleeve(const char* arm) { return Arm(*character, arm)->sprite->path; }
    std::string Shoe() { return leg->GetComponent<engine::SpriteRenderer>()->sprite->path; }

    CharacterManager* character = nullptr;
    engine::GameObject* leg = nullptr;
    std::vector<OutfitScript*> outfits;
};

// The dress shown at the start (the second) has put on its parts; changing dress puts on the other
// one's, and leaves the trousers alone when that dress names none.
TEST_F(OutfitScriptTest, TheShownDressPutsItsPartsOnTheFigure) {
    Begin();
    EXPECT_EQ(Sleeve("LeftArm_2"), "art/common/star.svg");
    EXPECT_EQ(Sleeve("RightArm_2"), "art/common/star.svg");
    EXPECT_EQ(Shoe(), "art/common/sparkle.svg");
    EXPECT_TRUE(character->arrayOfPants[1]->activeSelf());
    EXPECT_FALSE(character->arrayOfPants[0]->activeSelf());
    EXPECT_EQ(character->currentPantNumber, 1);

    character->ChangeMyDressTo(0);
    EXPECT_EQ(Sleeve("LeftArm_2"), "art/common/coin.svg");
    EXPECT_EQ(Shoe(), "art/common/tick.svg");
    EXPECT_TRUE(character->arrayOfPants[1]->activeSelf());
}

// A dress shown while its character is out of sight (in the closed bar) dresses the figure as soon
// as it is seen again.
TEST_F(OutfitScriptTest, ADressShownOutOfSightDressesTheFigureWhenItIsSeen) {
    Begin();
    character->gameObject().SetActive(false);
    character->ChangeMyDressTo(0);
    EXPECT_EQ(Sleeve("LeftArm_2"), "art/common/star.svg");
    character->gameObject().SetActive(true);
    EXPECT_EQ(Sleeve("LeftArm_2"), "art/common/coin.svg");
}

} // namespace
} // namespace game::test

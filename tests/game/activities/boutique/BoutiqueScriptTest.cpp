#include "game/activities/boutique/BoutiqueScript.h"

#include "engine/ui/Button.h"
#include "game/activities/boutique/ClothesHandler.h"
#include "game/activities/boutique/CrownHandler.h"
#include "game/input/PlacingObjectData.h"
#include "game/state/GameManager.h"
#include "tests/game/activities/boutique/BoutiqueFixture.h"

namespace game::test {
namespace {

// The boutique's activity played by drags: the woman and the man each dressed from their rack (rows
// 0 and 1, ticked by their ClothesHandler) and the crown on the woman's head (row 2, her head's
// CrownHandler). The list is open while each tick plays (the shared diaryOpen flag says so); once
// all three are ticked and the list closed, the level is complete.
class BoutiqueScriptTest : public BoutiqueFixture {
protected:
    BoutiqueScriptTest() {
        MakeGround("Floor", {0.0f, -3.0f});
        MakeBoutique();
        woman = &MakeFigure("FemaleCharacter 1", {-4.0f, -2.0f}, true);
        man = &MakeFigure("MaleCharacter 1", {4.0f, -2.0f}, false);
        for (CharacterManager* c : {woman, man}) {
            auto& handler = c->gameObject().AddComponent<ClothesHandler>();
            handler.clothes.assign(c->arrayOfDress.begin() + 1, c->arrayOfDress.end());
            handler.taskNumber = c == woman ? 0 : 1;
        }
        head = &MakeArea("HeadArea", {-4.0f, -0.5f}, {1.0f, 0.6f}, 1, 60, &woman->gameObject());
        head->gameObject().AddComponent<CrownHandler>().taskNumber = 2;
        crown = &MakeItem("Crown", {0.0f, 3.0f}, 5, {0.8f, 0.6f});
        crown->gameObject().setTag("crown");
        Accept(*crown, *head);
        women = MakeRack("Women's Rack", {-1.0f, 1.0f}, true, 3);
        men = MakeRack("Men's Rack", {2.0f, 1.0f}, false, 3);
    }

    CharacterManager* woman = nullptr;
    CharacterManager* man = nullptr;
    PlacingObjectData* head = nullptr;
    Interactable* crown = nullptr;
    Rack women;
    Rack men;
};

TEST_F(BoutiqueScriptTest, DressingTheCoupleAndCrowningAHeadCompletesTheLevel) {
    Begin();
    EXPECT_EQ(BoutiqueScript::instance.get(), boutique);
    PlayIntro();

    Drag({-1.0f, 1.0f}, {-4.0f, -2.0f}, 1.5f);
    EXPECT_TRUE(boutique->checklist.IsTaskDone(0));
    EXPECT_TRUE(GameManager::diaryOpen);
    TickAndClose();
    EXPECT_FALSE(GameManager::diaryOpen);

    Drag({2.0f, 1.0f}, {4.0f, -2.0f}, 1.5f);
    EXPECT_TRUE(boutique->checklist.IsTaskDone(1));
    TickAndClose();
    EXPECT_FALSE(boutique->checklist.characterButton->GetComponent<engine::Button>()->interactable);

    Drag({0.0f, 3.0f}, {-4.0f, -0.5f}, 1.5f);
    EXPECT_TRUE(boutique->checklist.IsTaskDone(2));
    TickAndClose();
    EXPECT_EQ(prefs().GetInt("5. Boutique SceneActivityNotComplete"), 1);
    EXPECT_EQ(prefs().GetInt("LevelComplete"), 1);
    EXPECT_TRUE(boutique->checklist.characterButton->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(boutique->checklist.nextButton->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(prefs().GetInt("FemaleCharacter 1 clothes"), 0);
    EXPECT_EQ(prefs().GetInt("MaleCharacter 1 clothes"), 0);
}

} // namespace
} // namespace game::test

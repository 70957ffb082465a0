#include "game/activities/wedding/WeddingScript.h"

#include "engine/ui/Button.h"
#include "game/activities/wedding/CouchHandler.h"
#include "game/activities/wedding/CouchHandler1.h"
#include "game/activities/wedding/CouchHandler2.h"
#include "game/activities/wedding/PandaCheck.h"
#include "game/state/GameManager.h"
#include "tests/game/activities/wedding/WeddingFixture.h"

namespace game::test {
namespace {

// The hall's two tasks as the props report them: the couch (row 0) and a panda area (row 1).
class WeddingScriptTest : public WeddingFixture {
protected:
    WeddingScriptTest() {
        world.BeginConstruction();
        engine::GameObject& couchObject = MakeObject("Couch", {0.0f, 0.0f});
        couch = &couchObject.AddComponent<CouchHandler2>();
        groomSeat = &MakeArea("Groom Seat", {-1.5f, 0.5f}, {1.2f, 1.2f}, 1, 30, &couchObject);
        brideSeat = &MakeArea("Bride Seat", {1.5f, 0.5f}, {1.2f, 1.2f}, 1, 30, &couchObject);
        groomSeat->gameObject().AddComponent<CouchHandler>().couch = &couchObject;
        brideSeat->gameObject().AddComponent<CouchHandler1>().couch = &couchObject;
        couch->placingSeat = &groomSeat->gameObject();
        couch->placingSeat1 = &brideSeat->gameObject();
        couch->taskNumber = 0;
        pandaArea = &MakeArea("Panda Area", {5.0f, 1.0f}, {1.5f, 1.5f}, 1);
        pandaArea->gameObject().AddComponent<PandaCheck>().taskNumber = 1;
        groom = &MakeObject("Groom", {-6.0f, -2.0f});
        bride = &MakeObject("Bride", {6.0f, -2.0f});
        panda = &MakeObject("Panda", {0.0f, -2.0f});
        panda->setTag("panda");
        world.EndConstruction();
    }
    bool CloseButtonUsable() const {
        return wedding->checklist.checkList->child(0)->GetComponent<engine::Button>()->interactable;
    }

    CouchHandler2* couch = nullptr;
    PlacingObjectData* groomSeat = nullptr;
    PlacingObjectData* brideSeat = nullptr;
    PlacingObjectData* pandaArea = nullptr;
    engine::GameObject* groom = nullptr;
    engine::GameObject* bride = nullptr;
    engine::GameObject* panda = nullptr;
};

// The hall is frozen from its first frame and the intro starts 1.5 s later.
TEST_F(WeddingScriptTest, TheIntroStartsAfterOneAndAHalfSeconds) {
    Begin();
    EXPECT_EQ(WeddingScript::instance.get(), wedding);
    EXPECT_TRUE(freezer->isFrozen());
    engine::GameObject& panel = *wedding->checklist.checkList;
    const glm::vec3 rest = panel.transform().localPosition();
    Run(1.4f);
    EXPECT_TRUE(Near(panel.transform().localPosition(), rest));
    Run(0.3f);
    EXPECT_FALSE(Near(panel.transform().localPosition(), rest));
    PlayIntro();
    EXPECT_FALSE(freezer->isFrozen());
    EXPECT_FALSE(panel.activeSelf());
}

// A tick follows its report almost at once: the list opens 0.2 s later, and its close button is back
// in use once the mark has settled, 1.7 s after the report.
TEST_F(WeddingScriptTest, TheListOpensForATickAfterAFifthOfASecond) {
    Begin();
    PlayIntro();
    PlaceOn(*pandaArea, *panda);
    EXPECT_FALSE(CloseButtonUsable());
    Run(0.15f);
    EXPECT_FALSE(wedding->checklist.checkList->activeSelf());
    Run(0.1f);
    EXPECT_TRUE(wedding->checklist.checkList->activeSelf());
    Run(1.3f);
    EXPECT_FALSE(CloseButtonUsable());
    Run(0.2f);
    EXPECT_TRUE(CloseButtonUsable());
    EXPECT_NEAR(wedding->checklist.checkListTask[1]->child(0)->transform().localScale().x, 0.3f, 1e-3f);
}

// The couple on the couch and the panda placed complete the wedding: both keys are stored, the
// wedding flag is set for the town map's car, the next button is usable and nothing is put back.
TEST_F(WeddingScriptTest, TheCoupleAndThePandaCompleteTheWedding) {
    Begin();
    PlayIntro();
    GameManager::isWeddingHall = false;
    PlaceOn(*groomSeat, *groom);
    Run(0.5f);
    EXPECT_FALSE(wedding->checklist.isTaskComplete);
    PlaceOn(*brideSeat, *bride);
    ASSERT_TRUE(wedding->checklist.IsTaskDone(0));
    TickAndClose();
    EXPECT_EQ(prefs().GetInt(kActivityKey), 0);

    PlaceOn(*pandaArea, *panda);
    ASSERT_TRUE(wedding->checklist.IsTaskDone(1));
    Run(2.0f);
    wedding->checklist.CloseCheckList();
    Run(0.9f);
    EXPECT_FALSE(GameManager::isWeddingHall); // Next waits a full second
    Run(0.2f);
    EXPECT_EQ(prefs().GetInt(kActivityKey), 1);
    EXPECT_EQ(prefs().GetInt("LevelComplete"), 1);
    EXPECT_TRUE(GameManager::isWeddingHall);
    EXPECT_TRUE(wedding->checklist.nextButton->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(wedding->checklist.checkListButton->activeSelf());
    EXPECT_EQ(panda->parent(), pandaArea->arrayOfPoints[0].get());
    EXPECT_EQ(groom->parent(), groomSeat->arrayOfPoints[0].get());
}

// A second visit opens in free play: no intro, the list's button hidden, the next button usable.
TEST_F(WeddingScriptTest, ACompletedWeddingOpensInFreePlay) {
    FreePlay();
    Begin();
    Run(1.6f);
    EXPECT_FALSE(freezer->isFrozen());
    EXPECT_FALSE(wedding->checklist.checkList->activeSelf());
    EXPECT_FALSE(wedding->checklist.checkListButton->activeSelf());
    EXPECT_TRUE(wedding->checklist.nextButton->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(wedding->checklist.characterButton->GetComponent<engine::Button>()->interactable);
}

} // namespace
} // namespace game::test

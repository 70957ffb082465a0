#include "game/activities/bakery/CakeSelectionScript.h"
#include "game/activities/bakery/CheckCake.h"
#include "game/activities/bakery/IcingCollider.h"
#include "game/activities/bakery/ItemPlacingScript.h"
#include "game/activities/bakery/ObjectPlacedOnCakeScript.h"
#include "game/state/GameManager.h"
#include "tests/game/activities/bakery/BakeryFixture.h"

namespace game::test {
namespace {

using BakeryPropsTest = BakeryFixture;

std::string PageShown(engine::GameObject& page) {
    return CakeSelectionScript::PageName(page.GetComponent<engine::Image>()->sprite.get());
}

// Pages cycle cover -> Cake A -> Cake B -> cover; the choose button shows on the cakes' pages only.
TEST_F(BakeryPropsTest, TheBookTurnsBackToTheCoverWithoutTheChooseButton) {
    Begin();
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Cake A", true}, {"Cake B", true}, {"book_cover", false}, {"Cake A", true}};
    for (const auto& [name, button] : expected) {
        selection->MouseDown();
        EXPECT_TRUE(CameraController::stop);
        selection->MouseUp();
        EXPECT_FALSE(CameraController::stop);
        EXPECT_EQ(PageShown(*page), name);
        EXPECT_EQ(okButton->activeSelf(), button) << name;
    }
}

// Choosing greys every other cake, closes the book and opens the tray. During the order the chosen
// cake stays the controller's to move; in free play it becomes draggable.
TEST_F(BakeryPropsTest, ChoosingACakeGreysTheOthersAndOpensTheTray) {
    for (const bool freePlay : {false, true}) {
        SCOPED_TRACE(freePlay ? "free play" : "guided");
        if (freePlay) {
            FreePlay();
        }
        book->SetActive(true);
        Choose(2);
        EXPECT_EQ(GameManager::cakeChoosen, "Cake B");
        EXPECT_EQ(selection->index, 0);
        EXPECT_EQ(PageShown(*page), "book_cover");
        EXPECT_FALSE(okButton->activeSelf());
        EXPECT_FALSE(book->activeSelf());
        EXPECT_EQ(cakeA.object().GetComponent<engine::SpriteRenderer>()->color,
                  (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
        EXPECT_EQ(cakeB.object().GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
        EXPECT_EQ(cakeB.item->isAllowToDrag, freePlay);
        EXPECT_FALSE(cakeA.item->isAllowToDrag);
        EXPECT_TRUE(ColliderOn(trayArea->gameObject()));
        EXPECT_FALSE(CatalogueScript::isBookOpen);
    }
}

TEST_F(BakeryPropsTest, ChoosingDuringTheOrderLetsTheControllerTakeTheCake) {
    Begin();
    PlayIntro();
    EXPECT_TRUE(controller->stop);
    Choose(1);
    EXPECT_FALSE(controller->stop);
}

class IcingTest : public BakeryFixture {
protected:
    void Enter(Interactable& bag) { cakeA.icing->OnTriggerEnter2D(*bag.GetComponent<engine::Collider2D>()); }
    void Leave(Interactable& bag) { cakeA.icing->OnTriggerExit2D(*bag.GetComponent<engine::Collider2D>()); }
    const std::string& Picture() const {
        return cakeA.icingLayer->GetComponent<engine::SpriteRenderer>()->sprite->path;
    }
};

// A bag's first entry only shows its picture, see-through; ten more entries of the same bag fill
// the layer, and it completes once.
TEST_F(IcingTest, TheFirstEntrySetsThePictureAndTenMoreFillTheLayer) {
    FreePlay();
    Begin();
    cakeA.icingLayer->GetComponent<engine::Collider2D>()->setEnabled(true);
    Enter(*bags[1]);
    EXPECT_EQ(Picture(), "art/bakery/icing_chocolate.svg");
    EXPECT_FLOAT_EQ(IcingAlpha(cakeA), 0.0f);
    EXPECT_TRUE(sounds->loopSource->isPlaying());
    for (int i = 1; i <= 9; ++i) {
        Leave(*bags[1]);
        Enter(*bags[1]);
        EXPECT_NEAR(IcingAlpha(cakeA), 0.1f * static_cast<float>(i), 1e-4f);
    }
    EXPECT_FALSE(cakeA.check->processDone[1]);
    Enter(*bags[1]);
    EXPECT_FLOAT_EQ(IcingAlpha(cakeA), 1.0f);
    EXPECT_FALSE(ColliderOn(*cakeA.icingLayer));
    EXPECT_FALSE(sounds->loopSource->isPlaying());
    EXPECT_TRUE(cakeA.check->processDone[1]);
    for (PlacingObjectData* spot : {cakeA.figureSpot, cakeA.ribbonSpot, cakeA.flowerSpot}) {
        EXPECT_TRUE(ColliderOn(spot->gameObject()));
    }
}

TEST_F(IcingTest, ADifferentBagHalfWayStartsAgainWithItsOwnPicture) {
    FreePlay();
    Begin();
    for (int i = 0; i < 6; ++i) {
        Enter(*bags[0]);
    }
    EXPECT_NEAR(IcingAlpha(cakeA), 0.5f, 1e-4f);
    EXPECT_EQ(Picture(), "art/bakery/icing_pink.svg");
    Enter(*bags[1]);
    EXPECT_EQ(Picture(), "art/bakery/icing_chocolate.svg");
    EXPECT_FLOAT_EQ(IcingAlpha(cakeA), 0.0f);
    EXPECT_EQ(cakeA.icing->currentIcingName, "icing (2)");
}

TEST_F(IcingTest, OnlyIcingBagsIceACake) {
    Begin();
    cakeA.icing->OnTriggerEnter2D(*ribbonItem->GetComponent<engine::Collider2D>());
    EXPECT_EQ(cakeA.icing->currentIcingName, "");
    EXPECT_FALSE(cakeA.icing->doOnce);
}

// A cake may go into the box only with all four steps done; any step missing closes the box.
TEST_F(BakeryPropsTest, TheBoxTakesACakeOnlyWhenAllFourStepsAreDone) {
    Begin();
    boxInside->GetComponent<engine::Collider2D>()->setEnabled(true);
    const std::vector<std::vector<bool>> cases = {{true, true, true, true},
                                                  {false, true, true, true},
                                                  {true, true, true, false},
                                                  {true, false, true, true}};
    for (const auto& steps : cases) {
        cakeA.check->processDone = steps;
        cakeA.check->CheckCakeProcess();
        const bool all = steps == std::vector<bool>{true, true, true, true};
        EXPECT_EQ(ColliderOn(boxInside->gameObject()), all);
        EXPECT_EQ(cakeA.item->isAllowToDrag, all);
    }
    cakeA.check->processDone.clear();
    cakeA.check->CheckCakeProcess(); // changes nothing
    EXPECT_FALSE(ColliderOn(boxInside->gameObject()));
}

// Each kind marks its own step; a decoration sent home undoes it, and the box closes again.
TEST_F(BakeryPropsTest, TakingADecorationAwayUndoesItsStep) {
    FreePlay();
    Begin();
    cakeA.check->processDone = {false, true, false, false};
    PlaceOn(*cakeA.figureSpot, figureItem->gameObject());
    PlaceOn(*cakeA.ribbonSpot, ribbonItem->gameObject());
    EXPECT_EQ(cakeA.check->processDone, (std::vector<bool>{true, true, true, false}));
    EXPECT_FALSE(ribbonItem->isAllowToDrag);
    PlaceOn(*cakeA.flowerSpot, flowerItem->gameObject());
    EXPECT_TRUE(ColliderOn(boxInside->gameObject()));
    EXPECT_TRUE(cakeA.item->isAllowToDrag);

    ribbonItem->ResetMe();
    Frame();
    EXPECT_EQ(cakeA.check->processDone, (std::vector<bool>{true, true, false, true}));
    EXPECT_FALSE(cakeA.ribbonSpot->GetComponent<ObjectPlacedOnCakeScript>()->ribbonPlaced);
    EXPECT_FALSE(ColliderOn(boxInside->gameObject()));
    EXPECT_FALSE(cakeA.item->isAllowToDrag);
}

TEST_F(BakeryPropsTest, DuringTheOrderTheSpotsAndTheBoxLeaveItToTheController) {
    Begin();
    PlaceOn(*cakeA.ribbonSpot, ribbonItem->gameObject());
    EXPECT_FALSE(cakeA.check->processDone[2]);
    PlaceOn(*boxInside, cakeA.object());
    EXPECT_FALSE(boxInside->GetComponent<ItemPlacingScript>()->objectPlaced);
    EXPECT_FALSE(ColliderOn(lidSpot->gameObject()));
}

// A finished cake in the box is locked with what is on it, its icing hidden; the tray closes and the
// lid's spot opens until the box is empty again.
TEST_F(BakeryPropsTest, APackedCakeOpensTheLidsSpotUntilTheBoxIsEmpty) {
    FreePlay();
    Begin();
    trayArea->GetComponent<engine::Collider2D>()->setEnabled(true);
    boxInside->GetComponent<engine::Collider2D>()->setEnabled(true);
    cakeA.icingLayer->GetComponent<engine::SpriteRenderer>()->color = engine::Color::White();
    PlaceOn(*cakeA.ribbonSpot, ribbonItem->gameObject());
    ribbonItem->isAllowToDrag = true;
    PlaceOn(*boxInside, cakeA.object());
    EXPECT_FALSE(cakeA.item->isAllowToDrag);
    EXPECT_FALSE(ribbonItem->isAllowToDrag);
    EXPECT_FLOAT_EQ(IcingAlpha(cakeA), 0.0f);
    EXPECT_FALSE(ColliderOn(trayArea->gameObject()));
    EXPECT_FALSE(ColliderOn(boxInside->gameObject()));
    EXPECT_TRUE(ColliderOn(lidSpot->gameObject()));
    Frame();
    EXPECT_TRUE(ColliderOn(lidSpot->gameObject()));
    cakeA.item->ResetMe();
    Frame();
    EXPECT_FALSE(ColliderOn(lidSpot->gameObject()));
    EXPECT_FALSE(boxInside->GetComponent<ItemPlacingScript>()->objectPlaced);
}

// In free play a bag held shows where the cake to ice goes; during the order it does not.
TEST_F(BakeryPropsTest, AHeldBagShowsTheTraysHintInFreePlayOnly) {
    for (const bool freePlay : {false, true}) {
        SCOPED_TRACE(freePlay ? "free play" : "guided");
        if (freePlay) {
            FreePlay();
        }
        auto* hint = bags[0]->GetComponent<IcingDragScript>();
        hint->OnMouseDown();
        EXPECT_EQ(trayHint->activeSelf(), freePlay);
        hint->OnMouseUp();
        EXPECT_FALSE(trayHint->activeSelf());
    }
}

} // namespace
} // namespace game::test

#include "game/activities/bakery/CakeMakingScript.h"

#include "game/input/CameraController.h"
#include "game/state/GameManager.h"
#include "support/ExpectNear.h"
#include "tests/game/activities/bakery/BakeryFixture.h"

namespace game::test {
namespace {

using support::ExpectNear;

// The guided order, played by the finger on the controller's own touch handling.
class CakeMakingScriptTest : public BakeryFixture {
protected:
    // From the first frame to the cake chosen in the book (Cake A).
    void OpenAndChoose() {
        Begin();
        PlayIntro();
        Choose(1);
    }
    // The chosen cake onto the tray, iced with the first bag.
    void CakeOnTrayAndIced() {
        Carry({-7.0f, 3.8f}, {0.0f, -2.0f});
        Rub(*bags[0], {0.0f, -2.0f}, 11);
    }
    // Ribbon, flower and figure onto their spots of the cake on the tray; the figure ticks row 0.
    void Decorate() {
        Carry({3.0f, 0.0f}, {0.0f, -2.3f});
        Carry({4.5f, 0.0f}, {0.4f, -1.7f});
        Carry({6.0f, 0.0f}, {0.0f, -1.4f});
    }
};

TEST_F(CakeMakingScriptTest, TheFirstFrameLocksTheOrdersPropsAndFreezesTheRoom) {
    Begin();
    EXPECT_TRUE(controller->stop);
    EXPECT_TRUE(controller->dragCake);
    EXPECT_TRUE(Frozen());
    EXPECT_FALSE(bags[0]->isAllowToDrag);
    EXPECT_FALSE(lid->isAllowToDrag);
    EXPECT_FALSE(trayArea->enabled());
    EXPECT_FALSE(boxInside->enabled());
    EXPECT_FALSE(atm->GetComponent<ObjectGenerator>()->enabled());
    PlayIntro();
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(catalogue->GetComponent<engine::Animator>()->enabled()); // the first hint
    EXPECT_TRUE(controller->stop);                                       // until a cake is chosen
}

// Only the cake chosen in the book can be picked; a touch elsewhere while the cake is to be moved
// does nothing, even on a prop of a later step.
TEST_F(CakeMakingScriptTest, OnlyTheChosenCakeCanBePutOnTheTray) {
    OpenAndChoose();
    EXPECT_EQ(GameManager::cakeChoosen, "Cake A");
    EXPECT_FALSE(controller->stop);
    // Cake B is not taken, but it answers the finger: a tap and a little hop, back to its own size.
    Press({-5.0f, 3.8f});
    EXPECT_TRUE(Played("coin_clink.wav"));
    Frame();
    EXPECT_GT(cakeB.object().transform().localScale().x, 1.0f);
    MoveTo({0.0f, -2.0f});
    Release();
    Run(0.5f);
    ExpectNear(cakeB.object().transform().position(), {-5.0f, 3.8f, 0.0f});
    ExpectNear(cakeB.object().transform().localScale(), glm::vec3{1.0f});
    Carry({4.0f, 3.0f}, {0.0f, -2.0f}); // a bag
    ExpectNear(bags[0]->transform().position(), {4.0f, 3.0f, 0.0f});
    EXPECT_FALSE(controller->selectedItem);

    Carry({-7.0f, 3.8f}, {0.0f, -2.0f});
    EXPECT_EQ(controller->cakeTmp.get(), &cakeA.object());
    EXPECT_EQ(cakeA.object().parent(), trayArea->arrayOfPoints[0].get());
    ExpectNear(cakeA.object().transform().position(), {0.0f, -2.0f, 0.0f});
    EXPECT_TRUE(controller->dragIcing);
    EXPECT_TRUE(ColliderOn(*cakeA.icingLayer));
    EXPECT_TRUE(Wobbles(*bags[0]));
    EXPECT_FALSE(cakeA.figureSpot->enabled());    // the controller places the decorations itself
    EXPECT_EQ(controller->indicators.size(), 8u); // the tray's hint is used up
}

// A prop picked jumps so its origin is under the finger; released away from its target it settles
// by its own drop, and the props of the current step wobble again.
TEST_F(CakeMakingScriptTest, APropReleasedAwayFromItsTargetSettlesAndItsKindWobblesAgain) {
    OpenAndChoose();
    Carry({-7.0f, 3.8f}, {0.0f, -2.0f});
    Press({4.2f, 3.3f});
    EXPECT_TRUE(controller->stop);
    EXPECT_TRUE(CameraController::stop);
    EXPECT_FALSE(Wobbles(*bags[0]));
    EXPECT_TRUE(Hint(1)); // the cake's hint
    MoveTo({-2.0f, 1.0f});
    ExpectNear(bags[0]->transform().position(), {-2.0f, 1.0f, 0.0f});
    EXPECT_EQ(bags[0]->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Drag_Layer");
    Release();
    Run(1.5f);
    EXPECT_FALSE(controller->stop);
    EXPECT_FALSE(CameraController::stop);
    EXPECT_FALSE(Hint(1));
    EXPECT_TRUE(Wobbles(*bags[0]));
    EXPECT_TRUE(Wobbles(*bags[1]));
    EXPECT_NE(bags[0]->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Drag_Layer");
    EXPECT_NEAR(bags[0]->transform().position().y, -4.5f, 0.6f); // fell to the floor
}

// A pop-up over the room (the open cake book, the settings) takes the touches on it: the order's props
// under it stay where they are.
TEST_F(CakeMakingScriptTest, ATouchOnAPopUpDoesNotReachTheOrdersProps) {
    engine::GameObject& popUp = MakeObject("Pop-up", {0.0f, 0.0f}, canvas);
    popUp.AddComponent<engine::RectTransform>().size = {1920.0f, 1080.0f};
    popUp.AddComponent<engine::Image>();
    popUp.SetActive(false);
    OpenAndChoose();
    Carry({-7.0f, 3.8f}, {0.0f, -2.0f});
    popUp.SetActive(true);
    Carry({4.0f, 3.0f}, {-2.0f, 1.0f});
    EXPECT_FALSE(controller->selectedItem);
    ExpectNear(bags[0]->transform().position(), {4.0f, 3.0f, 0.0f});
    popUp.SetActive(false);
    Press({4.0f, 3.0f});
    EXPECT_EQ(controller->selectedItem.get(), &bags[0]->gameObject());
    Release();
}

// Icing fills only while the bag is rubbed over the layer; the full layer moves the order on to the
// ribbon, and only the flower's spot opens.
TEST_F(CakeMakingScriptTest, RubbingABagOverTheCakeIcesItAndMovesOnToTheRibbon) {
    OpenAndChoose();
    Carry({-7.0f, 3.8f}, {0.0f, -2.0f});
    Rub(*bags[0], {0.0f, -2.0f}, 6);
    EXPECT_NEAR(IcingAlpha(cakeA), 0.5f, 1e-3f);
    EXPECT_TRUE(controller->dragIcing);
    Rub(*bags[0], {0.0f, -2.0f}, 5);
    EXPECT_FLOAT_EQ(IcingAlpha(cakeA), 1.0f);
    EXPECT_FALSE(ColliderOn(*cakeA.icingLayer));
    EXPECT_FALSE(controller->dragIcing);
    EXPECT_TRUE(controller->placeRibbon);
    EXPECT_TRUE(Wobbles(*ribbonItem));
    EXPECT_TRUE(ColliderOn(cakeA.flowerSpot->gameObject()));
    EXPECT_FALSE(ColliderOn(cakeA.ribbonSpot->gameObject()));
    EXPECT_EQ(controller->indicators.size(), 7u);
}

// Each spot takes only its own kind: a ribbon held over the flower's spot is not taken.
TEST_F(CakeMakingScriptTest, EachDecorationGoesOnlyOnItsOwnSpot) {
    OpenAndChoose();
    CakeOnTrayAndIced();
    Carry({3.0f, 0.0f}, {0.5f, -1.6f}); // over the flower's spot
    EXPECT_NE(ribbonItem->gameObject().parent(), cakeA.flowerSpot->arrayOfPoints[0].get());
    EXPECT_TRUE(controller->placeRibbon);
    Carry(glm::vec2(ribbonItem->transform().position()), {0.0f, -2.3f});
    EXPECT_EQ(ribbonItem->gameObject().parent(), cakeA.ribbonSpot->arrayOfPoints[0].get());
    EXPECT_TRUE(controller->placeFlower);
    EXPECT_FALSE(controller->placeRibbon);
}

// The whole order: each tick takes row 0 out of the queue, and the last completes the level; the
// room then plays freely (the controller stays out of the way) and the table is cleared.
TEST_F(CakeMakingScriptTest, TheWholeOrderTicksTheQueueAndCompletesTheLevel) {
    OpenAndChoose();
    CakeOnTrayAndIced();
    Decorate();
    EXPECT_EQ(figureItem->gameObject().parent(), cakeA.figureSpot->arrayOfPoints[0].get());
    EXPECT_TRUE(controller->placeInBox);
    EXPECT_TRUE(controller->stop); // until the tick has been closed
    TickAndClose();
    EXPECT_EQ(list().checkListTask.size(), 2u);
    EXPECT_EQ(list().checkListTask[0].get(), rows[1]);
    EXPECT_FALSE(controller->placeFigure);
    EXPECT_TRUE(cakeA.object().GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(controller->stop);

    Carry({0.0f, -2.0f}, {4.0f, -3.0f}); // into the box
    EXPECT_EQ(cakeA.object().parent(), boxInside->arrayOfPoints[0].get());
    ExpectNear(cakeA.object().transform().position(), {4.0f, -3.0f, 0.0f});
    EXPECT_TRUE(controller->dragLid);
    Carry({7.0f, -1.0f}, {4.0f, -2.3f}); // the lid
    EXPECT_EQ(lid->gameObject().parent(), &lidSpot->gameObject());
    EXPECT_TRUE(bow->activeSelf());
    TickAndClose();
    EXPECT_EQ(list().checkListTask.size(), 1u);
    EXPECT_TRUE(Hint(7)); // the cash machine

    Press({-7.0f, 0.5f});
    Release();
    EXPECT_FALSE(Hint(7));
    Run(1.1f);
    ExpectNear(note->transform().position(), {-7.0f, -2.0f, 0.0f});
    EXPECT_TRUE(controller->dragMoney);
    EXPECT_EQ(note->GetComponent<engine::SpriteRenderer>()->maskInteraction,
              engine::SpriteMaskInteraction::None);
    Carry({-7.0f, -2.0f}, {-3.0f, -3.0f});
    EXPECT_FALSE(note->gameObject().activeSelf());
    EXPECT_EQ(prefs().GetInt("6. Cake Bakery SceneActivityNotComplete"), 0);
    TickAndClose();
    EXPECT_TRUE(list().checkListTask.empty());
    EXPECT_EQ(prefs().GetInt("6. Cake Bakery SceneActivityNotComplete"), 1);
    EXPECT_EQ(prefs().GetInt("LevelComplete"), 1);
    EXPECT_TRUE(controller->stop);       // the controller ignores touches from now on
    EXPECT_TRUE(bags[0]->isAllowToDrag); // the props are the item mover's
    ASSERT_TRUE(RunUntil([this] { return cakeA.object().parent() == nullptr; }));
    ExpectNear(cakeA.object().transform().position(), {-7.0f, 3.8f, 0.0f});
    EXPECT_FLOAT_EQ(IcingAlpha(cakeA), 0.0f); // the chosen cake loses its icing
    EXPECT_FALSE(bow->activeSelf());
}

// Free play: a cake chosen, iced, decorated, boxed, closed and paid for by the item mover; paying
// clears the table.
TEST_F(CakeMakingScriptTest, PayingInFreePlayClearsTheTable) {
    FreePlay();
    Begin();
    Run(2.1f);
    EXPECT_FALSE(openButton->activeSelf());
    EXPECT_TRUE(lid->isAllowToDrag);
    Drag({7.0f, -1.0f}, {4.0f, -2.3f}); // the lid closes only a packed box
    EXPECT_NE(lid->gameObject().parent(), lidSpot->arrayOfPoints[0].get());
    Choose(2);
    EXPECT_EQ(GameManager::cakeChoosen, "Cake B");
    EXPECT_TRUE(cakeB.item->isAllowToDrag);
    EXPECT_FALSE(cakeA.item->isAllowToDrag);
    EXPECT_EQ(cakeA.object().GetComponent<engine::SpriteRenderer>()->color,
              (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    Drag({-5.0f, 3.8f}, {0.0f, -2.0f});
    ASSERT_EQ(cakeB.object().parent(), trayArea->arrayOfPoints[0].get());
    EXPECT_FALSE(cakeB.item->isAllowToDrag);
    Rub(*bags[1], {0.0f, -2.0f}, 11);
    EXPECT_FLOAT_EQ(IcingAlpha(cakeB), 1.0f);
    EXPECT_TRUE(cakeB.check->processDone[1]);
    Drag({6.0f, 0.0f}, {0.0f, -1.4f});
    Drag({3.0f, 0.0f}, {0.0f, -2.3f});
    EXPECT_FALSE(ColliderOn(boxInside->gameObject()));
    Drag({4.5f, 0.0f}, {0.4f, -1.7f});
    EXPECT_EQ((cakeB.check->processDone), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(ColliderOn(boxInside->gameObject()));
    Drag({0.0f, -2.0f}, {4.0f, -3.0f});
    ASSERT_EQ(cakeB.object().parent(), boxInside->arrayOfPoints[0].get());
    Drag(Where(*lid), {4.0f, -2.3f});
    ASSERT_EQ(lid->gameObject().parent(), lidSpot->arrayOfPoints[0].get());
    EXPECT_TRUE(bow->activeSelf());
    EXPECT_TRUE(ColliderOn(*cashRegister));

    Drag({-7.0f, 2.0f}, {-3.0f, -3.0f}, 0.0f);
    ASSERT_TRUE(RunUntil([this] { return cakeB.object().parent() == nullptr; }));
    EXPECT_LT(giftBox->transform().localScale().x, 0.05f); // cleared while the box is smallest
    ExpectNear(cakeB.object().transform().position(), {-5.0f, 3.8f, 0.0f});
    ExpectNear(lid->transform().position(), {7.0f, -1.0f, 0.0f});
    ExpectNear(figureItem->transform().position(), {6.0f, 0.0f, 0.0f});
    EXPECT_FALSE(bow->activeSelf());
    for (const Cake* c : {&cakeA, &cakeB}) {
        EXPECT_FALSE(c->item->isAllowToDrag);
        EXPECT_EQ(c->object().GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
    }
    Run(0.6f);
    ExpectNear(giftBox->transform().localScale(), glm::vec3{1.0f});
    EXPECT_TRUE(catalogue->activeSelf());
    EXPECT_FALSE(ColliderOn(*cashRegister)); // until the next box is closed
}

} // namespace
} // namespace game::test

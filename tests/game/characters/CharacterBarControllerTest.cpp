/*
 * Runs the character bar through its slides, its standing points and the drags in and out of it.
 * Begin leaves the bar sliding shut, and the panel button cannot be used during a slide, so most
 * tests call Open, which waits out that slide and then the opening one. The bar hangs on the
 * camera and both move when it opens, which is why the heights are checked in the world as well as
 * relative to the camera. Drops end on the nearest free standing point, with the parent object
 * telling which character stands where.
 */
#include "game/characters/CharacterBarController.h"

#include "engine/platform/LogCapture.h"
#include "tests/game/characters/CharacterFixture.h"

namespace game::test {
namespace {

constexpr float kSlide = 0.85f; // a little more than the 0.8 s slide

// A bar of three standing points (world x = -2, 0, 2) under the camera, and a floor at y = -3.
class BarTest : public CharacterFixture {
protected:
    BarTest() {
        floor = &MakeGround("Floor", {0.0f, -3.0f});
        MakeBar(3);
    }
    // Lets the first closing slide finish, opens the bar and lets that slide finish too.
    void Open() {
        // The first wait is for the closing slide that Begin started; opening before it ends would
        // mix the two.
        Run(kSlide);
        bar->OpenPanel();
        Run(kSlide);
    }
    float BarWorldY() const { return At(*barObject).y; }
    float CameraY() const { return At(*cameraObject).y; }

    engine::GameObject* floor = nullptr;
};

TEST_F(BarTest, TheRoomOpensWithTheBarClosedJustBelowTheView) {
    CharacterManager& woman = MakeCharacterInBar("Woman", 0);
    Begin();
    // Half the view is 5.4 high and half the bar 1.0, so the bar's centre sits at -6.4.
    EXPECT_NEAR(BarWorldY(), -5.4f - 1.0f, 1e-4f); // top edge on the view's bottom edge
    EXPECT_FLOAT_EQ(bar->panelHeight, 2.0f);
    EXPECT_NEAR(bar->originalPositionY, -6.4f, 1e-4f);
    EXPECT_TRUE(bar->stop);
    EXPECT_FALSE(panelButton->interactable); // sliding shut
    EXPECT_FALSE(woman.isAllowToDrag);
    Run(kSlide);
    EXPECT_FALSE(barObject->activeSelf());
    EXPECT_TRUE(panelButton->interactable);
    EXPECT_FALSE(bar->isCharacterPanelOpen);
    // Characters shrink to 0.1 while the bar is closed and grow to 0.7 when it opens.
    EXPECT_NEAR(woman.gameObject().transform().localScale().x, 0.1f, 1e-4f);
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(BarTest, OpeningSlidesTheBarAndTheCameraAndFreesTheCharacters) {
    CharacterManager& woman = MakeCharacterInBar("Woman", 0);
    auto& ownArea = woman.gameObject().AddComponent<PlacingObjectData>();
    Begin();
    Run(kSlide);
    bar->OpenPanel();
    EXPECT_TRUE(barObject->activeSelf());
    EXPECT_TRUE(CameraController::stop);
    EXPECT_FALSE(panelButton->interactable);
    EXPECT_FALSE(ownArea.enabled());
    EXPECT_FALSE(Hand(woman, 0)->activeSelf());
    Run(kSlide);
    // The camera goes down by the height of the bar, 2.0.
    EXPECT_NEAR(CameraY(), -2.0f, 1e-4f);
    // Relative to the camera the bar rises by the same 2.0, from -6.4 to -4.4. With the camera at
    // -2.0 that is again -6.4 in the world: the view comes down to the bar.
    EXPECT_NEAR(barObject->transform().localPosition().y, -4.4f, 1e-4f);
    EXPECT_NEAR(BarWorldY(), -6.4f, 1e-4f); // at the bottom of the lowered view
    // The button also rises 2.0 against the camera, from -4.8 to -2.8, and so stays just above the
    // bar.
    EXPECT_NEAR(panelButton->gameObject().transform().localPosition().y, -2.8f, 1e-4f);
    EXPECT_FALSE(bar->stop);
    EXPECT_FALSE(CameraController::stop);
    EXPECT_TRUE(bar->isCharacterPanelOpen);
    EXPECT_TRUE(panelButton->interactable);
    EXPECT_TRUE(woman.isAllowToDrag);
    EXPECT_NEAR(woman.gameObject().transform().localScale().x, 0.7f, 1e-4f);

    bar->PanelButtonFunction(); // open: the button closes it
    EXPECT_FALSE(woman.isAllowToDrag);
    EXPECT_TRUE(bar->stop);
    Run(kSlide);
    EXPECT_NEAR(CameraY(), 0.0f, 1e-4f);
    EXPECT_FALSE(barObject->activeSelf());
    EXPECT_NEAR(panelButton->gameObject().transform().localPosition().y, -4.8f, 1e-4f);
    bar->PanelButtonFunction(); // closed: the button opens it
    EXPECT_TRUE(barObject->activeSelf());
}

TEST_F(BarTest, NearestStandingPointTiesGoToTheLowerIndexAndTakenPointsCountAsFar) {
    MakeCharacterInBar("Woman", 1);
    engine::GameObject& probe = MakeObject("Probe", {0.0f, 0.0f});
    Begin();
    const float y = At(*PointOf(0)).y;
    // Points 0 and 1 are both 1.0 away, and the lower index wins.
    probe.transform().setPosition({-1.0f, y, 0.0f}); // halfway between points 0 and 1
    EXPECT_EQ(bar->FindTheNearestChildPoint(probe.transform()), 0);
    probe.transform().setPosition({1.0f, y, 0.0f}); // halfway between 1 and 2
    EXPECT_EQ(bar->FindTheNearestChildPoint(probe.transform()), 1);
    // Without the taken point 1, point 2 at distance 1.0 beats point 0 at distance 3.0.
    EXPECT_EQ(bar->FindTheNearestChild_WithoutParent(probe.transform()), 2); // 1 is taken
    probe.transform().setPosition({0.1f, y, 0.0f});
    EXPECT_EQ(bar->FindTheNearestChildPoint(probe.transform()), 1);
    // The distances are 2.1, 0.1 and 1.9. Point 1 is nearest but taken, so the choice falls on
    // point 2.
    EXPECT_EQ(bar->FindTheNearestChild_WithoutParent(probe.transform()), 2);

    MakeObject("Filler0", {0.0f, 0.0f}, PointOf(0));
    MakeObject("Filler2", {0.0f, 0.0f}, PointOf(2));
    // An answer of 0 therefore does not prove that point 0 is free.
    EXPECT_EQ(bar->FindTheNearestChild_WithoutParent(probe.transform()), 0); // all taken: the first
    bar->arrayOfStandingPoints.clear();
    // With no points at all the answer is still 0, so a caller cannot take it as a valid index
    // into the list.
    EXPECT_EQ(bar->FindTheNearestChildPoint(probe.transform()), 0);
}

TEST_F(BarTest, ACharacterFromTheBarDroppedOnNothingGoesBackToTheNearestFreePoint) {
    // With the floor gone, the drop finds nothing to stand on and the character has to be reset.
    floor->SetActive(false);
    CharacterManager& woman = MakeCharacterInBar("Woman", 0);
    CharacterManager& man = MakeCharacterInBar("Man", 1);
    Begin();
    Open();
    engine::LogCapture log;
    Drag(glm::vec2(At(man)), {1.6f, 2.0f}, 0.3f); // the drag starts in the bar, ends over nothing
    EXPECT_TRUE(log.Contains("Resetting the Character Position."));
    // Point 2 is 0.4 away and the man's old point 1 is 1.6 away, so he does not return to where he
    // came from.
    EXPECT_EQ(man.gameObject().parent(), PointOf(2)); // nearest free point to x = 1.6
    EXPECT_EQ(man.gameObject().transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(man.gameObject().transform().localScale(), glm::vec3(0.7f, 0.7f, 1.0f));
    EXPECT_TRUE(man.isInCharacterBar);
    EXPECT_EQ(man.GetLowesetSortingOrder(), man.initSortingOrder);
    for (const std::string& layer : Layers(man)) {
        EXPECT_EQ(layer, "Character_Layer");
    }
    EXPECT_EQ(woman.gameObject().parent(), PointOf(0));
}

TEST_F(BarTest, ADragThatStartedExactlyAtTheBarsHeightCountsAsFromTheBar) {
    CharacterManager& man = MakeCharacter("Man", {3.0f, 2.0f});
    Begin();
    // The limit is y = -5.0 and belongs to the bar: from exactly there the character goes to a
    // standing point, here the one nearest to x = 3.
    ItemMover::previousPosition = {3.0f, -5.0f, 0.0f};
    man.ResetMyCharacter();
    EXPECT_EQ(man.gameObject().parent(), PointOf(2));
    EXPECT_TRUE(man.isInCharacterBar);

    CharacterManager& other = MakeCharacter("Other", {3.0f, 2.0f});
    Frame();
    // Just above the limit the drag counts as from the room, so the character returns to this very
    // position and gets no parent.
    ItemMover::previousPosition = {3.0f, -4.99f, 0.0f};
    other.ResetMyCharacter();
    EXPECT_EQ(other.gameObject().parent(), nullptr);
    EXPECT_NEAR(At(other).y, -4.99f, 1e-4f);
}

TEST_F(BarTest, DraggingAlongTheBarShiftsTheOthersIntoTheSlotThatWasLeft) {
    CharacterManager& a = MakeCharacterInBar("A", 0);
    CharacterManager& b = MakeCharacterInBar("B", 1);
    CharacterManager& c = MakeCharacterInBar("C", 2);
    Begin();
    Open();
    const float y = At(*PointOf(0)).y;
    Press({-2.0f, y});
    ASSERT_EQ(ItemMover::selectedItem.get(), &a.gameObject());
    EXPECT_TRUE(bar->onTouchMove);
    // At x = 1.9 point 2 is nearest. A left point 0 empty, so B moves from 1 to 0 and C from 2 to
    // 1, which frees point 2 for A.
    MoveTo({1.9f, y});
    EXPECT_EQ(b.gameObject().parent(), PointOf(0));
    EXPECT_EQ(c.gameObject().parent(), PointOf(1));
    // The parents change at once, but the characters slide to their new points, so the positions
    // are right only after a while.
    Run(0.3f);
    EXPECT_NEAR(b.gameObject().transform().localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(At(c).x, 0.0f, 1e-4f);
    MoveTo({2.0f, y}); // nearest point is the free one now: nothing moves
    EXPECT_EQ(c.gameObject().parent(), PointOf(1));
    Release();
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr); // claimed before the mover's drop
    EXPECT_EQ(a.gameObject().parent(), PointOf(2));
    // Later frames must not undo the drop or shift the others again.
    Run(0.2f);
    EXPECT_EQ(a.gameObject().parent(), PointOf(2));
}

TEST_F(BarTest, ACharacterFromTheRoomMakesNoGapAndLandsOnTheNearestFreePoint) {
    CharacterManager& a = MakeCharacterInBar("A", 0);
    CharacterManager& b = MakeCharacterInBar("B", 1);
    CharacterManager& visitor = MakeCharacter("Visitor", {5.0f, -2.0f});
    visitor.isInCharacterBar = false;
    Interactable& cup = MakeItem("Cup", {5.6f, -2.6f}, 3, {0.3f, 0.3f});
    Begin();
    // The visitor carries the cup in the second hand, so the drop into the bar also has to deal
    // with a held item.
    cup.gameObject().SetParent(visitor.arrayOfHands[1]->child(0), true);
    cup.isAllowToDrag = true;
    Open();
    const float y = At(*PointOf(0)).y;
    Press({5.0f, -2.0f});
    ASSERT_EQ(ItemMover::selectedItem.get(), &visitor.gameObject());
    EXPECT_FALSE(bar->onTouchMove);
    // Point 1 is nearest but B stands there. Only a drag that began in the bar makes the others
    // move up.
    MoveTo({-0.2f, y});
    EXPECT_EQ(a.gameObject().parent(), PointOf(0)); // no gap
    EXPECT_EQ(b.gameObject().parent(), PointOf(1));
    Release();
    // The only free point, although point 1 is nearer to the finger.
    EXPECT_EQ(visitor.gameObject().parent(), PointOf(2));
    EXPECT_EQ(visitor.GetComponent<engine::Animator>()->currentState(), "Idle");
    EXPECT_FALSE(Hand(visitor, 0)->activeSelf());
    EXPECT_FALSE(Hand(visitor, 1)->activeSelf());
    EXPECT_EQ(cup.gameObject().parent(), nullptr); // sent back to where it started
    EXPECT_NEAR(At(cup).x, 5.6f, 1e-4f);
    EXPECT_FALSE(visitor.isInCharacterBar); // unchanged by the drop into the bar
    EXPECT_EQ(visitor.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName,
              "Character_Layer");
}

TEST_F(BarTest, ReleasedJustOutsideTheBarTheCharacterStaysInTheRoom) {
    CharacterManager& visitor = MakeCharacter("Visitor", {5.0f, -2.0f});
    Begin();
    Open();
    // The edge is read from the renderer, so the release is 0.05 above the bar wherever the opened
    // bar ends.
    const float top = bar->myBarRenderer->bounds().max().y;
    Drag({5.0f, -2.0f}, {0.0f, top + 0.05f}, 1.0f);
    EXPECT_NE(visitor.gameObject().parent(), PointOf(0));
    EXPECT_FALSE(visitor.isInCharacterBar);
}

TEST_F(BarTest, ThePanelButtonDuringADragDropsTheCharacterIntoTheBarAndCloses) {
    CharacterManager& visitor = MakeCharacter("Visitor", {5.0f, -2.0f});
    Begin();
    Open();
    const float y = At(*PointOf(0)).y;
    Press({5.0f, -2.0f});
    // All three points are free, and point 1 is only 0.1 away.
    MoveTo({0.1f, y});
    panelButton->Click();
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_EQ(visitor.gameObject().parent(), PointOf(1));
    EXPECT_TRUE(bar->stop); // closing
    // The finger lifts after the button has already dropped the character, so this release must
    // find nothing selected and leave the character on its point.
    Release();
    Run(kSlide);
    EXPECT_FALSE(barObject->activeSelf());
    EXPECT_EQ(visitor.gameObject().parent(), PointOf(1));
}

TEST_F(BarTest, AFingerOnTheOpenBarScrollsItWithinItsLimits) {
    // Wider than the view, which is what gives the bar room to scroll. The size is set before
    // Begin, ahead of the limits being worked out.
    barObject->GetComponent<engine::SpriteRenderer>()->size = {30.0f, 2.0f};
    Begin();
    Open();
    // 30 wide, half a view 9.6: the bar's x may go from -5.4 to 5.4.
    EXPECT_NEAR(bar->minimum_CameraX, -5.4f, 1e-4f);
    // Half the bar less half the view: 15 - 9.6 = 5.4.
    EXPECT_NEAR(bar->maximum_CameraX, 5.4f, 1e-4f);
    const float y = BarWorldY();
    Press({0.0f, y});
    MoveTo({3.0f, y});
    EXPECT_NEAR(barObject->transform().localPosition().x, 3.0f, 1e-3f);
    // The finger is 9.0 from where it pressed, but the bar stops at its limit of 5.4.
    MoveTo({9.0f, y});
    EXPECT_NEAR(barObject->transform().localPosition().x, 5.4f, 1e-3f);
    EXPECT_NEAR(CameraY(), -2.0f, 1e-4f); // the camera did not scroll meanwhile
    EXPECT_NEAR(At(*cameraObject).x, 0.0f, 1e-4f);
    Release();
}

TEST_F(BarTest, AClosedBarIgnoresTouches) {
    Begin();
    const float y = BarWorldY();
    // Begin has only started the closing slide, so the bar object is still active and can be
    // touched, yet it does not count as open.
    Press({0.0f, y});
    EXPECT_FALSE(bar->onTouchMove);
    Release();
}

// Separate from BarTest, whose constructor already builds a bar with the default arguments.
class ScrollingOffBarTest : public CharacterFixture {};

TEST_F(ScrollingOffBarTest, TheStretchedBarIsExactlyOneViewWideAndCannotScroll) {
    MakeBar(3, 6.0f);
    bar->isScrollingOff = true;
    Begin();
    EXPECT_FALSE(bar->isScrollingOff);
    auto* sprite = barObject->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->drawMode, engine::SpriteDrawMode::Sliced);
    // The view is 2 x 9.6 = 19.2 wide. Half the bar less half the view is then 0, which puts both
    // scroll limits at 0.
    EXPECT_NEAR(sprite->size.x, 19.2f, 1e-4f);
    EXPECT_NEAR(sprite->bounds().size().x, 19.2f, 1e-4f);
    EXPECT_NEAR(bar->minimum_CameraX, 0.0f, 1e-4f);
    EXPECT_NEAR(bar->maximum_CameraX, 0.0f, 1e-4f);
}

class StartingCharactersTest : public CharacterFixture, public ::testing::WithParamInterface<const char*> {};

// In the rooms whose couple starts in the room, both leave the bar at once and are sorted by depth
// a second later.
TEST_P(StartingCharactersTest, TheCoupleStartsInTheRoomAndIsSortedASecondLater) {
    MakeBar(3);
    CharacterManager& man = MakeCharacterInBar("MaleCharacter 1", 0);
    CharacterManager& woman = MakeCharacterInBar("FemaleCharacter 1", 1);
    engine::SceneSource source;
    source.exists = [](const std::string&) {
        return true;
    };
    // Builds nothing but reports success, so the load goes through and leaves only the objects
    // kept below.
    source.build = [](engine::World&, const std::string&, std::string&) {
        return true;
    };
    world.scenes().RegisterScene(GetParam(), source);
    // Only the scene's name matters here: the fixture's objects are kept alive through the switch.
    for (engine::GameObject* o : world.Roots()) {
        world.DontDestroyOnLoad(*o);
    }
    ASSERT_TRUE(world.scenes().LoadSceneNow(GetParam()));
    Begin();
    EXPECT_EQ(man.gameObject().parent(), nullptr);
    EXPECT_EQ(woman.gameObject().parent(), nullptr);
    EXPECT_FALSE(man.isInCharacterBar);
    EXPECT_FALSE(woman.isInCharacterBar);
    const int before = woman.GetLowesetSortingOrder();
    // 0.9 s is just short of the second and 1.1 s just past it, so the two checks enclose the
    // moment of sorting.
    Run(0.9f);
    EXPECT_EQ(woman.GetLowesetSortingOrder(), before);
    Run(0.2f);
    // The order comes from the height at which each one stands, times ten, and no longer from the
    // bar.
    EXPECT_EQ(woman.GetLowesetSortingOrder(), DepthValue(At(woman).y) * 10);
    EXPECT_EQ(man.GetLowesetSortingOrder(), DepthValue(At(man).y) * 10);
    EXPECT_FALSE(barObject->activeSelf());
}

// The test registers and loads a scene under each of these strings, so they must match the scene
// names that the controller goes by.
INSTANTIATE_TEST_SUITE_P(Rooms, StartingCharactersTest,
                         ::testing::Values("3. Saloon Scene", "5. Boutique Scene", "7. Dining Room Scene"));

} // namespace
} // namespace game::test

/*
 * Sets up a small room, has an item picked up, dropped or settled in it, and checks its parent,
 * place, scale, drawing order, animation and sounds afterwards. A test builds its objects and sets
 * their starting fields first, then calls Begin(), and only then sends touches or calls the item's
 * methods. What the item has at Begin() is what ResetMe() restores, unless it was given a home.
 * Drops play out over simulated time, so results are read after Run() or the time Drag() runs by
 * itself. The drop tests share a floor, a table and the list of points that table has reported.
 */
#include "game/input/Interactable.h"

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/tween/Tweens.h"
#include "support/RoomFixture.h"

#include <vector>

namespace game::test {
namespace {

class InteractableTest : public RoomFixture {
protected:
    // An item whose root is drawn at `rootOrder` with parts at the given orders; returns the item.
    Interactable& ItemWithParts(int rootOrder, std::initializer_list<int> partOrders) {
        Interactable& item = MakeItem("Plate", {0.0f, 0.0f}, rootOrder);
        int i = 0;
        // The parts are children without an Interactable of their own, so they count as the item's
        // when its orders are read or shifted.
        for (int order : partOrders) {
            AddSprite(MakeObject("Part" + std::to_string(i++), {0.0f, 0.0f}, &item.gameObject()), order);
        }
        return item;
    }
};

TEST_F(InteractableTest, CreationRecordsStartAndPutsTheItemOnTheInteractableLayer) {
    engine::GameObject& shelf = MakeObject("Shelf", {1.0f, 1.0f});
    Interactable& item = MakeItem("Cup", {2.0f, 3.0f}, 4, {0.8f, 1.0f}, &shelf);
    // Scaled before Begin(), so the recorded width takes it in: 0.8 wide at scale 2 gives 1.6.
    item.gameObject().transform().setLocalScale({2.0f, 2.0f, 1.0f});
    Begin();
    EXPECT_EQ(item.gameObject().layer(), engine::Layers::NameToLayer("InteractableObject"));
    // The start is kept relative to the parent: an item at (2, 3) under a shelf at (1, 1) records
    // (1, 2).
    EXPECT_EQ(item.originalPosition, glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(item.initParent.get(), &shelf);
    EXPECT_EQ(item.initSortingOrder, 4);
    // The first renderer's drawn width, scale included.
    EXPECT_FLOAT_EQ(item.boundsArea, 1.6f);
}

TEST_F(InteractableTest, PlaceOrderShiftsEveryPartAndKeepsTheirOrder) {
    Interactable& item = ItemWithParts(3, {5, 4});
    Begin();
    item.ChangeMySortingOrderAccordingToPlace(10, "Default");
    std::vector<int> orders;
    for (auto* r : item.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        orders.push_back(r->sortingOrder);
        EXPECT_EQ(r->sortingLayerName, "Default");
    }
    // The lowest order, 3, moves to the 10 asked for and the rest shift by the same 7: 5 becomes
    // 12 and 4 becomes 11.
    EXPECT_EQ(orders, (std::vector<int>{10, 12, 11}));
}

TEST_F(InteractableTest, SortingQueriesIncludeInactivePartsAndSkinnedMeshes) {
    Interactable& item = ItemWithParts(3, {5});
    engine::GameObject& hidden = MakeObject("Hidden", {0.0f, 0.0f}, &item.gameObject());
    AddSprite(hidden, 9);
    engine::GameObject& arm = MakeObject("Arm", {0.0f, 0.0f}, &item.gameObject());
    arm.AddComponent<engine::SkinnedSpriteMesh>().sortingOrder = -2;
    // Hidden before Begin() and never shown again, yet its 9 must still be found as the highest
    // order. A search of active parts alone would give 5.
    hidden.SetActive(false);
    Begin();
    EXPECT_EQ(item.GetHighestSortingOrder(), 9);
    EXPECT_EQ(item.GetLowesetSortingOrder(), -2);

    // The skinned arm holds the lowest order, so the shift is 0 - (-2) = 2. The hidden part goes
    // from 9 to 11 along with it; left out, it would be drawn in the wrong place once shown.
    item.ChangeMySortingOrderAccordingToPlace(0, "Default_Layer");
    EXPECT_EQ(hidden.GetComponent<engine::SpriteRenderer>()->sortingOrder, 11);
    EXPECT_EQ(arm.GetComponent<engine::SkinnedSpriteMesh>()->sortingOrder, 0);
    EXPECT_EQ(arm.GetComponent<engine::SkinnedSpriteMesh>()->sortingLayerName, "Default_Layer");
}

TEST_F(InteractableTest, ResetMePutsTheItemBackAsItWasCreated) {
    engine::GameObject& shelf = MakeObject("Shelf", {1.0f, 1.0f});
    Interactable& item = MakeItem("Cup", {2.0f, 3.0f}, 4, {1.0f, 1.0f}, &shelf);
    // Both this and the 30 degree tilt below are set before Begin(), so they belong to the state
    // that has to come back. A reset to fixed defaults would not pass.
    item.isAllowToDrag = false;
    item.gameObject().transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f});
    Begin();
    // What an item goes through: taken, moved, scaled, re-ordered, made draggable.
    engine::GameObject& chair = MakeObject("Chair", {-4.0f, -2.0f});
    item.gameObject().SetParent(&chair, true);
    item.gameObject().transform().setPosition({-4.0f, -2.0f, 0.0f});
    item.gameObject().transform().setLocalScale({0.4f, 0.4f, 0.4f});
    // The identity rotation wipes out the tilt, so the 30 degrees checked below can only come from
    // the reset.
    item.gameObject().transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    item.ChangeMySortingOrderAccordingToPlace(200, "Drag_Layer");
    item.isAllowToDrag = true;

    item.ResetMe();
    EXPECT_EQ(item.gameObject().parent(), &shelf);
    // The local position is right only if the parent is restored too: (1, 2) under the shelf at
    // (1, 1) is the world position (2, 3) the cup was made at.
    EXPECT_EQ(item.gameObject().transform().localPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(item.gameObject().transform().localScale(), glm::vec3(1.0f));
    EXPECT_NEAR(item.gameObject().transform().eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_FALSE(item.isAllowToDrag);
    EXPECT_EQ(item.GetLowesetSortingOrder(), 4);
    EXPECT_EQ(item.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
}

// An item that started in the character bar, on its layer, goes back to that layer.
TEST_F(InteractableTest, ResetMeGoesBackToTheLayerTheItemStartedOn) {
    Interactable& item = MakeItem("Boy", {2.0f, 3.0f}, 4);
    // Set before Begin(), so it is the layer to return to. The item is moved to "Default" later,
    // so a reset that always chose "Default" would show up here.
    item.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName = "Character_Layer";
    Begin();
    item.ChangeMySortingOrderAccordingToPlace(200, "Default");
    item.ResetMe();
    EXPECT_EQ(item.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Character_Layer");
    EXPECT_EQ(item.GetLowesetSortingOrder(), 4);
}

// A dispenser's ball is handed out of the pool it waits in; reset, it goes back in, hidden and not
// draggable, instead of to where its own start would put it.
TEST_F(InteractableTest, AnItemWithAHomeIsResetIntoIt) {
    engine::GameObject& pool = MakeObject("Pool", {5.0f, -2.0f});
    Interactable& ball = MakeItem("Ball", {5.0f, -0.8f}, 4, {0.5f, 0.5f}, &pool);
    Begin();
    // The home's position is local to the pool: (0, 1.2) under a pool at (5, -2) is (5, -0.8),
    // where the ball was made. Position alone therefore does not tell the home from the start; the
    // hidden state checked below does.
    ball.SetHome({&pool, {0.0f, 1.2f, 0.0f}, {0.5f, 0.5f, 1.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true});
    ball.gameObject().SetParent(nullptr, true);
    ball.transform().setPosition({-3.0f, -3.0f, 0.0f});
    ball.isAllowToDrag = true;

    ball.ResetMe();
    EXPECT_EQ(ball.gameObject().parent(), &pool);
    EXPECT_EQ(ball.transform().localPosition(), glm::vec3(0.0f, 1.2f, 0.0f));
    EXPECT_EQ(ball.transform().localScale(), glm::vec3(0.5f, 0.5f, 1.0f));
    EXPECT_FALSE(ball.gameObject().activeSelf());
    EXPECT_FALSE(ball.isAllowToDrag);
}

// What an item holds or wears is an item of its own: its parts do not count as the holder's.
TEST_F(InteractableTest, TheOwnLowestOrderLeavesOutTheItemsItHolds) {
    Interactable& plate = ItemWithParts(40, {42, 45});
    Interactable& food = MakeItem("Food", {0.0f, 0.0f}, 12, {0.5f, 0.5f}, &plate.gameObject());
    AddSprite(MakeObject("Crumb", {0.0f, 0.0f}, &food.gameObject()), 11);
    Begin();
    // The plain query goes through all children and finds the crumb's 11. The own query leaves out
    // the food and what hangs below it, because the food has an Interactable, so the plate keeps
    // 40. The crumb has none and counts as part of the food.
    EXPECT_EQ(plate.GetLowesetSortingOrder(), 11);
    EXPECT_EQ(plate.GetOwnLowestSortingOrder(), 40);
    EXPECT_EQ(food.GetOwnLowestSortingOrder(), 11);
}

TEST_F(InteractableTest, TouchEventsReachEverySubscriberInOrder) {
    Interactable& item = MakeItem("Cup", {0.0f, 0.0f});
    Begin();
    std::vector<int> calls;
    item.StartAction(); // no subscriber: nothing to raise
    item.OnTouchDown.Add(this, 1, [&] { calls.push_back(1); });
    item.OnTouchDown.Add(this, 2, [&] { calls.push_back(2); });
    item.OnTouchEnded.Add(this, 3, [&] { calls.push_back(3); });
    // StartAction() raises OnTouchDown and EndAction() raises OnTouchEnded, so the first call
    // accounts for 1 and 2 and the second for 3.
    item.StartAction();
    item.EndAction();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

// ------------------------------------------------------------------ the drop routine

// A room with a floor at y = -3 and a table area of three points at x = -1, 0, 1 (y = -1).
class DropTest : public RoomFixture {
protected:
    // Runs before the test body, so the table is there for Cup() to accept and its listener is in
    // place before any drop. The listener belongs to this table alone: a test that adds another
    // area must subscribe to it separately.
    DropTest() {
        floor = &MakeGround("Floor", {0.0f, -3.0f});
        table = &MakeArea("Table", {0.0f, -1.0f}, {3.0f, 1.0f}, 3, 20);
        table->OnObjectPlaced.Add(this, 1, [this](engine::GameObject* point) { placed.push_back(point); });
    }

    // The table is the first area the cup accepts, so it has index 0 in the cup's list, which is
    // the index FindNearestAvailableChildPointInArea() takes. The default start at (6, 2) lies
    // well clear of the table, and the order 3 differs from the table's 20, so a change of order
    // can be seen.
    Interactable& Cup(glm::vec2 at = {6.0f, 2.0f}, const std::string& name = "Cup") {
        Interactable& cup = MakeItem(name, at, 3);
        Accept(cup, *table);
        return cup;
    }

    engine::GameObject* Point(PlacingObjectData& area, int i) { return area.arrayOfPoints[i].get(); }
    // The world position, which stays comparable when a drop changes the item's parent.
    static glm::vec3 At(const Interactable& item) { return item.gameObject().transform().position(); }

    engine::GameObject* floor = nullptr;
    PlacingObjectData* table = nullptr;
    std::vector<engine::GameObject*> placed;
};

struct NearestCase {
    float x;
    int point;

    friend void PrintTo(const NearestCase& c, std::ostream* os) { *os << "x " << c.x; }
};

class NearestPointTest : public DropTest, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(NearestPointTest, SnapsToTheNearestFreePoint) {
    Interactable& cup = Cup();
    Begin();
    Drag({6.0f, 2.0f}, {GetParam().x, -1.0f});
    EXPECT_EQ(cup.gameObject().parent(), Point(*table, GetParam().point));
    EXPECT_NEAR(At(cup).x, Point(*table, GetParam().point)->transform().position().x, 1e-4f);
    EXPECT_NEAR(At(cup).y, -1.0f, 1e-4f);
    EXPECT_EQ(cup.gameObject().transform().localScale(), glm::vec3(1.0f));
    // The cup takes the area's order, 20, in place of its own 3.
    EXPECT_EQ(cup.GetLowesetSortingOrder(), 20);
    EXPECT_EQ(cup.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    EXPECT_EQ(cup.lastInteractedWithObject.get(), &table->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Positions, NearestPointTest,
                         ::testing::Values(NearestCase{0.4f, 1}, NearestCase{0.6f, 2}, NearestCase{-1.2f, 0},
                                           // equal distances: the lower index
                                           NearestCase{0.5f, 1}, NearestCase{-0.5f, 0}));

TEST_F(DropTest, TakenPointsAreSkippedAndTheItemsOwnPointWins) {
    Interactable& cup = Cup();
    MakeObject("Plate", {0.0f, -1.0f}, Point(*table, 1)); // point 1 is taken
    Begin();
    // The nearest point would be the taken one at x = 0. Of the free ones, point 2 is 0.9 away and
    // point 0 is 1.1 away.
    cup.gameObject().transform().setPosition({0.1f, -1.0f, 0.0f});
    EXPECT_EQ(cup.FindNearestAvailableChildPointInArea(0), 2);
    // Point 1 now holds both the plate and the cup. The point an item already hangs on is returned
    // even so; otherwise settling the item again would push it over to another point.
    cup.gameObject().SetParent(Point(*table, 1), true);
    EXPECT_EQ(cup.FindNearestAvailableChildPointInArea(0), 1);
}

// A plate of food on a tray: settled again where they stand (as a room does on entering), the food
// stays on its plate, whichever of the two areas the drop's circle meets first, though the tray has a
// free point near it.
class OwnPointTest : public DropTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OwnPointTest, AnItemDroppedWhereItSitsOnAPointStaysOnItsPoint) {
    const bool trayFirst = GetParam();
    // The tray is made either before or after the plate's area, so that the two areas are met in
    // both orders. The apple's own list below names the tray first in either case, so list order
    // does not favour the plate.
    PlacingObjectData* tray = trayFirst ? &MakeArea("Tray", {5.0f, 1.0f}, {3.0f, 1.0f}, 3, 20) : nullptr;
    Interactable& plate = MakeItem("Plate", {6.0f, 1.0f}, 3);
    PlacingObjectData& onPlate =
        MakeArea("Plate Area", {6.0f, 1.0f}, {1.0f, 1.0f}, 1, 30, &plate.gameObject());
    if (!trayFirst) {
        tray = &MakeArea("Tray", {5.0f, 1.0f}, {3.0f, 1.0f}, 3, 20);
    }
    // Made 0.2 to the right of the plate's point, so that settling has a distance to close: the
    // local x must come down to 0.
    Interactable& apple = MakeItem("Apple", {6.2f, 1.0f}, 4, {0.6f, 0.6f}, onPlate.arrayOfPoints[0].get());
    Accept(plate, *tray);
    Accept(apple, *tray);
    Accept(apple, onPlate);
    Begin();
    // The plate takes the tray's point at x = 6. The tray's other two points stay free, the nearer
    // one at x = 5, so the apple could be drawn away to it.
    plate.gameObject().SetParent(tray->arrayOfPoints[2].get(), true);

    apple.InteractedWith();
    Run(0.5f);
    EXPECT_EQ(apple.gameObject().parent(), onPlate.arrayOfPoints[0].get());
    EXPECT_NEAR(apple.gameObject().transform().localPosition().x, 0.0f, 1e-4f);
    // The order is the plate area's 30. The tray's 20 would mean that the apple had been settled
    // on the wrong area.
    EXPECT_EQ(apple.GetLowesetSortingOrder(), 30);
}

INSTANTIATE_TEST_SUITE_P(Orders, OwnPointTest, ::testing::Bool());

TEST_F(DropTest, PlacedEventComesWhenTheQuarterSecondMoveEnds) {
    Interactable& cup = Cup();
    Begin();
    engine::LogCapture log;
    Press({6.0f, 2.0f});
    MoveTo({1.0f, -1.0f});
    Release();
    Run(0.25f); // 0.05 s delay, then most of the move
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(cup.gameObject().parent(), Point(*table, 2)); // parented at once
    // This makes 0.35 s since the release, past the 0.05 + 0.25 = 0.30 s at which the move ends
    // and the event is raised.
    Run(0.1f);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], Point(*table, 2));
    // The event hands over the point, not the item. The item that landed is the point's last
    // child, after anything the point held before.
    EXPECT_EQ(Point(*table, 2)->child(Point(*table, 2)->childCount() - 1), &cup.gameObject());
    EXPECT_TRUE(log.Contains("Object is dragged inside an area"));
    // A further second shows that the event is raised once per landing and not again while the
    // item rests there.
    Run(1.0f);
    EXPECT_EQ(placed.size(), 1u);
}

TEST_F(DropTest, TwoDropsOnATwoPointAreaRaiseOneEventPerPoint) {
    PlacingObjectData& tray = MakeArea("Tray", {4.0f, -1.0f}, {2.0f, 1.0f}, 2);
    std::vector<engine::GameObject*> trayPlaced;
    tray.OnObjectPlaced.Add(this, 2, [&](engine::GameObject* p) { trayPlaced.push_back(p); });
    Interactable& cup = Cup({6.0f, 2.0f}, "Cup");
    Interactable& ball = Cup({8.0f, 2.0f}, "Ball");
    Accept(cup, tray);
    Accept(ball, tray);
    Begin();
    Drag({6.0f, 2.0f}, {4.0f, -1.0f});
    // Released at the very same spot, but the cup now holds point 0, so the ball gets point 1. The
    // first Drag() has to run until the cup has landed, or its event would be missing from the
    // list.
    Drag({8.0f, 2.0f}, {4.0f, -1.0f});
    ASSERT_EQ(trayPlaced.size(), 2u);
    EXPECT_EQ(trayPlaced[0], Point(tray, 0)); // tie: the lower index
    EXPECT_EQ(trayPlaced[1], Point(tray, 1));
    // Both items accept the table as well, but the event comes only from the area that took them.
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(ball.gameObject().parent(), Point(tray, 1));
}

TEST_F(DropTest, FullAreaOverAFloorLetsTheItemFallAndTakeItsHeightOrder) {
    Interactable& cup = Cup();
    // Fills the three points, so the table is accepted and met but has no room. The search must
    // then go on to the floor instead of stopping at the table.
    for (int i = 0; i < 3; ++i) {
        MakeObject("Plate", {0.0f, -1.0f}, Point(*table, i));
    }
    Begin();
    Drag({6.0f, 2.0f}, {0.2f, -1.0f});
    EXPECT_EQ(cup.gameObject().parent(), nullptr);
    EXPECT_NEAR(At(cup).y, -3.0f, 1e-4f);
    EXPECT_NEAR(At(cup).x, 0.2f, 1e-4f);
    // The order follows the height, |54 - 10y| x 10. At y = -3 that is (54 + 30) x 10 = 840, so an
    // item lower on the screen is drawn in front.
    EXPECT_EQ(cup.GetLowesetSortingOrder(), (54 + 30) * 10);
    EXPECT_EQ(cup.gameObject().transform().localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(placed.empty());
}

TEST_F(DropTest, ItemDroppedOnTheFloorStaysAndIsDrawnByHeight) {
    Interactable& cup = Cup();
    Begin();
    Drag({6.0f, 2.0f}, {2.0f, -3.1f});
    EXPECT_NEAR(At(cup).x, 2.0f, 1e-4f);
    // The floor is within reach of the release point, so the cup keeps its y of -3.1 and is not
    // pulled up to the floor's -3. Its order comes from that y, one step of 10 above an item at
    // -3.
    EXPECT_NEAR(At(cup).y, -3.1f, 1e-4f);
    EXPECT_EQ(cup.GetLowesetSortingOrder(), (54 + 31) * 10);
    EXPECT_EQ(cup.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
}

// Has neither floor nor table, unlike DropTest, so a search here can end with nothing found.
class DropOverNothingTest : public RoomFixture {};

TEST_F(DropOverNothingTest, ItemWithNothingBelowGoesBackToItsStart) {
    engine::GameObject& shelf = MakeObject("Shelf", {6.0f, 1.5f});
    Interactable& cup = MakeItem("Cup", {6.0f, 2.0f}, 3, {1.0f, 1.0f}, &shelf);
    // Lies straight below the release point, so the search down does pass it. As the cup does not
    // accept it and it is not ground, the cup must go home rather than land here.
    PlacingObjectData& chair = MakeArea("Chair", {0.0f, -1.0f}, {2.0f, 1.0f}, 0); // not accepted
    Begin();
    Drag({6.0f, 2.0f}, {0.0f, 1.0f});
    EXPECT_EQ(cup.gameObject().parent(), &shelf);
    // The same world position as at the start: the shelf at (6, 1.5) plus the local offset of 0.5
    // upwards.
    EXPECT_EQ(cup.gameObject().transform().position(), glm::vec3(6.0f, 2.0f, 0.0f));
    EXPECT_EQ(cup.gameObject().transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(cup.GetLowesetSortingOrder(), 3);
    EXPECT_EQ(chair.gameObject().childCount(), 0);
}

TEST_F(DropOverNothingTest, WithoutDownwardSearchAndNoGroundTheItemStaysPut) {
    Interactable& cup = MakeItem("Cup", {6.0f, 2.0f}, 3);
    cup.isCheckDownwards = false;
    Begin();
    Drag({6.0f, 2.0f}, {0.0f, 1.0f});
    EXPECT_EQ(cup.gameObject().parent(), nullptr);
    EXPECT_NEAR(cup.gameObject().transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(cup.gameObject().transform().position().y, 1.0f, 1e-4f);
    // The drag put the cup on this layer, and with no area or ground found nothing takes it off
    // again. Unlike the case above, it is not sent home either.
    EXPECT_EQ(cup.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Drag_Layer");
}

TEST_F(DropTest, NoDownwardSearchMeansStraightToTheGround) {
    Interactable& cup = Cup();
    cup.isCheckDownwards = false;
    Begin();
    Drag({6.0f, 2.0f}, {0.0f, 1.0f}); // above the table area, out of the circle's reach
    EXPECT_EQ(cup.gameObject().parent(), nullptr);
    // The cup passes the table on its way from y = 1 to the floor, though it accepts the table and
    // the points are free: without the search downwards, only ground can take it.
    EXPECT_NEAR(At(cup).y, -3.0f, 1e-4f);
}

TEST_F(DropTest, AreaBelowTheItemTakesItWhenNothingIsNear) {
    Interactable& cup = Cup();
    Begin();
    engine::LogCapture log;
    // Too high for the circle around the item to reach the table, so the ray down finds it. The
    // nearest point is then chosen as usual: x = 0.9 is 0.1 from point 2 and 0.9 from point 1.
    Drag({6.0f, 2.0f}, {0.9f, 1.5f});
    EXPECT_EQ(cup.gameObject().parent(), Point(*table, 2));
    EXPECT_NEAR(At(cup).y, -1.0f, 1e-4f);
    EXPECT_EQ(placed.size(), 1u);
    EXPECT_TRUE(log.Contains("We raycasted and get an area with points or nor.."));
    // The two searches log different lines, so this shows that the ray found the table and not the
    // circle.
    EXPECT_FALSE(log.Contains("Object is dragged inside an area"));
}

// The first flag makes the circle around the item look for ground alone, the second does the same
// for the ray down. Either search left unrestricted is enough to find the table, so the cup
// reaches the floor only when both flags are set.
struct GroundOnlyCase {
    const char* what;
    bool withinSomething;
    bool withinNothing;
    bool onTable; // else it falls to the floor

    friend void PrintTo(const GroundOnlyCase& c, std::ostream* os) { *os << c.what; }
};

class GroundOnlyTest : public DropTest, public ::testing::WithParamInterface<GroundOnlyCase> {};

TEST_P(GroundOnlyTest, GroundOnlySearchesIgnoreAreas) {
    const GroundOnlyCase& c = GetParam();
    Interactable& cup = Cup();
    cup.DetectOnlyGroundWithinSomething = c.withinSomething;
    cup.DetectOnlyGroundWithinNothing = c.withinNothing;
    Begin();
    Drag({6.0f, 2.0f}, {0.0f, -1.0f}); // right on the table's middle point
    if (c.onTable) {
        EXPECT_EQ(cup.gameObject().parent(), Point(*table, 1)) << c.what;
    } else {
        EXPECT_EQ(cup.gameObject().parent(), nullptr) << c.what;
        EXPECT_NEAR(At(cup).y, -3.0f, 1e-4f) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, GroundOnlyTest,
                         ::testing::Values(GroundOnlyCase{"neither", false, false, true},
                                           // the circle ignores the table, but the ray down starts inside it
                                           GroundOnlyCase{"only near", true, false, true},
                                           GroundOnlyCase{"only below: the circle already found it", false,
                                                          true, true},
                                           GroundOnlyCase{"both", true, true, false}));

// Calls the ground search directly, without a drag. The cup starts within reach of the floor and
// keeps its place; the ball at y = 0.5 is too far from it and has to fall.
TEST_F(DropTest, SettlingOnTheGroundWhereItStandsOnlyRedrawsTheItem) {
    Interactable& cup = Cup({2.0f, -3.05f});
    Interactable& ball = Cup({4.0f, 0.5f}, "Ball");
    Begin();
    cup.DetectNearestGround(true);
    ball.DetectNearestGround(true);
    Run(0.6f);
    EXPECT_NEAR(At(cup).y, -3.05f, 1e-4f);
    // At y = -3.05 the height in tenths comes out as -30, not -31, so the cup gets (54 + 30) x 10
    // = 840, the same order as the ball at -3.
    EXPECT_EQ(cup.GetLowesetSortingOrder(), 840);
    EXPECT_NEAR(At(ball).y, -3.0f, 1e-4f); // nothing near: it falls
    EXPECT_EQ(ball.GetLowesetSortingOrder(), 840);
}

TEST_F(DropTest, NearestGroundBelowWins) {
    engine::GameObject& shelf = MakeGround("Shelf", {3.0f, 0.0f}, 2.0f);
    Interactable& cup = Cup({3.0f, 3.0f});
    cup.isCheckDownwards = false;
    Begin();
    // Runs the drop routine where the item stands, with no touch involved. From y = 3 the ground
    // at y = 0 comes before the floor at y = -3, so the cup stops there.
    cup.InteractedWith();
    Run(0.6f);
    EXPECT_NEAR(At(cup).y, shelf.transform().position().y, 1e-4f);
}

TEST_F(DropTest, WorldSpaceAreaDrawsTheItemByItsHeight) {
    // With this flag the area gives up its own order, and the item's order and scale come from the
    // height of the point it lands on.
    table->isToUseWorldSpace = true;
    Interactable& cup = Cup();
    Begin();
    Drag({6.0f, 2.0f}, {0.0f, -1.0f});
    EXPECT_EQ(cup.gameObject().parent(), Point(*table, 1));
    EXPECT_EQ(cup.GetLowesetSortingOrder(), 640); // |54 - (-10)| × 10, not the area's 20
    // The scale at y = -1 is 0.4 + 0.3 x 1 = 0.7, where an area without the flag leaves the cup at
    // 1.
    EXPECT_NEAR(cup.gameObject().transform().localScale().x, 0.7f, 1e-4f);
}

struct WorldOrderCase {
    float y;
    int order;
    float scale;

    friend void PrintTo(const WorldOrderCase& c, std::ostream* os) { *os << "y " << c.y; }
};

class WorldOrderTest : public RoomFixture, public ::testing::WithParamInterface<WorldOrderCase> {};

TEST_P(WorldOrderTest, OrderAndScaleFollowTheHeight) {
    Interactable& cup = MakeItem("Cup", {0.0f, GetParam().y}, 3);
    Begin();
    cup.ChangeMySortingOrderAccordingToWorld();
    EXPECT_EQ(cup.GetLowesetSortingOrder(), GetParam().order);
    EXPECT_NEAR(cup.gameObject().transform().localScale().x, GetParam().scale, 1e-4f);
}

// At y = -1.23 the height counts as -12 tenths, so the order is (54 + 12) x 10 = 660. Above the
// top edge the difference changes sign and its absolute value is used: 6.0 and 4.8 are both 6
// tenths away, giving 60.
INSTANTIATE_TEST_SUITE_P(Heights, WorldOrderTest,
                         ::testing::Values(WorldOrderCase{-1.23f, 660, 0.769f},
                                           // symmetric about the background's top edge (5.4)
                                           WorldOrderCase{6.0f, 60, 0.4f}, WorldOrderCase{4.8f, 60, 0.4f},
                                           WorldOrderCase{-3.0f, 840, 1.0f}));

TEST_F(DropTest, ResettingAreaSnapsShrinksAndSendsTheItemHome) {
    PlacingObjectData& bin = MakeArea("Bin", {-5.0f, -1.0f}, {1.0f, 1.0f}, 1);
    bin.isTouchedObjectReset = true;
    std::vector<engine::GameObject*> binPlaced;
    bin.OnObjectPlaced.Add(this, 2, [&](engine::GameObject* p) { binPlaced.push_back(p); });
    engine::GameObject& shelf = MakeObject("Shelf", {6.0f, 1.5f});
    Interactable& cup = MakeItem("Cup", {6.0f, 2.0f}, 3, {1.0f, 1.0f}, &shelf);
    Accept(cup, bin);
    Begin();
    // Two finished tweens leave reused slots behind, so the shrink may be stepped before the move.
    engine::GameObject& spinner = MakeObject("Spinner", {0.0f, 4.0f});
    world.service<engine::Tweens>().MoveX(spinner, 1.0f, 0.01f);
    world.service<engine::Tweens>().MoveX(spinner, 2.0f, 0.01f);
    // Long enough for both 0.01 s tweens to finish, so their slots are free before the drop starts
    // its own move and shrink.
    Run(0.05f);
    Press({6.0f, 2.0f});
    MoveTo({-5.0f, -1.0f});
    Release();
    // After the 0.05 s delay the move has run about 0.15 of its 0.25 s, so the cup is caught part
    // way through: already on the point and not yet sent home.
    Run(0.2f);
    EXPECT_LT(cup.gameObject().transform().localScale().x, 1.0f); // shrinking on the point
    EXPECT_EQ(cup.gameObject().parent(), Point(bin, 0));
    Run(0.3f);
    // The bin reports the cup once, although the cup does not stay on the point.
    EXPECT_EQ(binPlaced.size(), 1u);
    EXPECT_EQ(cup.gameObject().parent(), &shelf);
    EXPECT_EQ(At(cup), glm::vec3(6.0f, 2.0f, 0.0f));
    // The shrink must not outlast the reset: a step of it after the cup went home would leave the
    // cup smaller than it started.
    EXPECT_EQ(cup.gameObject().transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(cup.GetLowesetSortingOrder(), 3);
    // Cleared as the cup goes home, whereas an item that stays on an area keeps a reference to it.
    EXPECT_EQ(cup.lastInteractedWithObject.get(), nullptr);
}

TEST_F(DropTest, AreaWithoutPointsKeepsTheItemWhereItWasReleased) {
    PlacingObjectData& chair = MakeArea("Chair", {-5.0f, -1.0f}, {2.0f, 1.0f}, 0, 30);
    Interactable& cup = Cup();
    // A scale other than 1 shows that an area without points leaves the item's size alone as well
    // as its place.
    cup.gameObject().transform().setLocalScale({1.5f, 1.5f, 1.5f});
    Accept(cup, chair);
    Begin();
    Drag({6.0f, 2.0f}, {-5.3f, -0.8f});
    // With no point to hang on, the item becomes a child of the area itself. It still takes the
    // area's order, 30.
    EXPECT_EQ(cup.gameObject().parent(), &chair.gameObject());
    EXPECT_NEAR(At(cup).x, -5.3f, 1e-4f);
    EXPECT_NEAR(At(cup).y, -0.8f, 1e-4f);
    EXPECT_EQ(cup.gameObject().transform().localScale(), glm::vec3(1.5f));
    EXPECT_EQ(cup.GetLowesetSortingOrder(), 30);
    EXPECT_EQ(cup.lastInteractedWithObject.get(), &chair.gameObject());
}

TEST_F(DropTest, AreaWithoutPointsBelowLetsTheItemSlideToItsHeight) {
    PlacingObjectData& chair = MakeArea("Chair", {-5.0f, -1.0f}, {2.0f, 1.0f}, 0, 30);
    Interactable& cup = Cup();
    Accept(cup, chair);
    Begin();
    Press({6.0f, 2.0f});
    // Above the chair and out of the circle's reach, so the ray down finds it. Only y has to
    // change then: x stays at -5.3, 0.3 left of the chair's middle.
    MoveTo({-5.3f, 1.5f});
    Release();
    Run(0.3f); // 0.05 s delay, then half of the 0.5 s slide
    // The parent changes when the slide starts, not when it ends, as with a move onto a point.
    EXPECT_EQ(cup.gameObject().parent(), &chair.gameObject());
    EXPECT_GT(At(cup).y, -1.0f);
    EXPECT_LT(At(cup).y, 1.5f);
    // This makes 0.7 s in all, past the 0.05 + 0.5 = 0.55 s at which the slide ends.
    Run(0.4f);
    EXPECT_NEAR(At(cup).y, -1.0f, 1e-4f);
    EXPECT_NEAR(At(cup).x, -5.3f, 1e-4f);
    // This list records the table alone, so it shows that the drop did not go to the table; it
    // says nothing about the chair's own event.
    EXPECT_TRUE(placed.empty());
}

TEST_F(DropTest, ItemSettledAgainOnItsOwnPointFindsIt) {
    Interactable& cup = Cup();
    Begin();
    Drag({6.0f, 2.0f}, {0.9f, -1.0f});
    ASSERT_EQ(cup.gameObject().parent(), Point(*table, 2));
    cup.InteractedWith(); // as the room loader does
    Run(0.5f);
    EXPECT_EQ(cup.gameObject().parent(), Point(*table, 2));
    // One event for the drop and one for settling, even though the item never left its point. A
    // listener must therefore cope with being told twice about the same item.
    EXPECT_EQ(placed, (std::vector<engine::GameObject*>{Point(*table, 2), Point(*table, 2)}));
}

// A closed cupboard's shelf takes no drops (its collider is off), but what stands on it, settled
// again as a room does on entering, stays on its point at its own size instead of falling through.
TEST_F(DropTest, AnItemOnAnAreaThatTakesNoDropsStaysOnItsPoint) {
    Interactable& mug = MakeItem("Mug", {1.0f, -1.0f}, 3, {0.5f, 0.5f}, Point(*table, 2));
    mug.gameObject().transform().setLocalScale({0.5f, 0.5f, 1.0f});
    Accept(mug, *table);
    Begin();
    // Switched off after Begin(), so neither the circle nor the ray can find the table. What keeps
    // the mug in place is the point it is a child of.
    table->GetComponent<engine::Collider2D>()->setEnabled(false);
    mug.InteractedWith();
    Run(0.5f);
    EXPECT_EQ(mug.gameObject().parent(), Point(*table, 2));
    EXPECT_NEAR(At(mug).y, -1.0f, 1e-4f);
    // The size was set before Begin() and must survive: settling does not bring the mug to scale
    // 1.
    EXPECT_EQ(mug.transform().localScale(), glm::vec3(0.5f, 0.5f, 1.0f));
    // The point is still reported once, so listeners hear of an item settled on an area that takes
    // no drops.
    EXPECT_EQ(placed, (std::vector<engine::GameObject*>{Point(*table, 2)}));
}

// A crown put on a head for good goes on no area any more (its list's entries are emptied). Settled
// again where it is, as a room settles what sits on its seats, it stays on the head's point and
// follows it as the head moves, instead of falling to the floor below.
TEST_F(DropTest, AnItemFixedOnAPointStaysOnItAndFollowsIt) {
    Interactable& crown = MakeItem("Crown", {1.0f, -1.0f}, 3, {0.5f, 0.5f}, Point(*table, 2));
    Accept(crown, *table);
    // The entries are emptied and not removed, so the list still has its length of one with
    // nothing behind it. Code that goes through the list has to pass over such entries.
    for (auto& accepted : crown.arrayOfAreasToCollideWith) {
        accepted.reset();
    }
    crown.isAllowToDrag = false;
    Begin();
    crown.InteractedWith();
    // Moved up by 2 just after settling began, so point 2 goes from y = -1 to y = 1. A crown sent
    // to the point's old place would end 2 units below it.
    table->gameObject().transform().setPosition({0.0f, 1.0f, 0.0f}); // the head is carried meanwhile
    Run(0.6f);
    EXPECT_EQ(crown.gameObject().parent(), Point(*table, 2));
    EXPECT_NEAR(At(crown).x, Point(*table, 2)->transform().position().x, 1e-4f);
    EXPECT_NEAR(At(crown).y, 1.0f, 1e-4f);
    EXPECT_EQ(crown.GetLowesetSortingOrder(), 20);
    EXPECT_EQ(placed, (std::vector<engine::GameObject*>{Point(*table, 2)}));
}

// The same item off any point has nothing to stay on: it goes down to the floor.
TEST_F(DropTest, AnItemThatGoesOnNoAreaOffAPointFallsToTheFloor) {
    Interactable& crown = MakeItem("Crown", {1.0f, -1.0f}, 3, {0.5f, 0.5f});
    // One entry that refers to nothing, as above. The crown stands at the same spot as before, but
    // with no parent, so only the missing point makes the difference.
    crown.arrayOfAreasToCollideWith.emplace_back();
    Begin();
    crown.InteractedWith();
    Run(0.6f);
    EXPECT_EQ(crown.gameObject().parent(), nullptr);
    EXPECT_NEAR(At(crown).y, -3.0f, 1e-4f);
    EXPECT_TRUE(placed.empty());
}

// The move onto a point follows the point: one that moves meanwhile (a face as its character sits
// down) still ends with the item on it.
TEST_F(DropTest, TheMoveOntoAPointFollowsAPointThatMoves) {
    Interactable& cup = Cup();
    Begin();
    Drag({6.0f, 2.0f}, {0.9f, -1.0f}, 0.07f); // dropped: the 0.25 s move onto point 2 has begun
    ASSERT_EQ(cup.gameObject().parent(), Point(*table, 2));
    // The table starts down from y = -1 to -2 while the cup still has most of its move ahead.
    // Aimed at where the point was on release, the cup would end 1 unit above it.
    world.service<engine::Tweens>().MoveY(table->gameObject(), -2.0f, 0.1f);
    Run(0.5f);
    EXPECT_NEAR(At(cup).y, -2.0f, 1e-4f);
    // Checked as well as the height, since a local offset of zero means the cup sits exactly on
    // the point wherever the table has gone.
    EXPECT_NEAR(glm::length(cup.transform().localPosition()), 0.0f, 1e-4f);
}

TEST_F(DropTest, AnAreaTheItemDoesNotAcceptIsNeitherTargetNorGround) {
    Interactable& ball = MakeItem("Ball", {6.0f, 2.0f}, 3); // accepts nothing
    Begin();
    Drag({6.0f, 2.0f}, {0.0f, -1.0f});
    // The table is passed over; the ball falls to the floor below.
    EXPECT_EQ(ball.gameObject().parent(), nullptr);
    EXPECT_NEAR(At(ball).y, -3.0f, 1e-4f);
}

// Each call makes a new clip. The clip set on an area or item and the one in an animator are
// therefore different objects with the same name and path, and the tests rely on them being
// matched without comparing pointers.
std::shared_ptr<const engine::AnimationClip> MakeClip(const std::string& name) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    clip->path = "animations/" + name + ".json";
    return clip;
}

// The state named first is the one the tests expect as the default pose, so "Idle" has to lead the
// list.
engine::Animator& AddAnimator(engine::GameObject& object, std::initializer_list<const char*> states) {
    auto& animator = object.AddComponent<engine::Animator>();
    for (const char* s : states) {
        animator.clips.push_back(MakeClip(s));
    }
    return animator;
}

TEST_F(DropTest, AreaClipPlaysOnTheItemThatLands) {
    Interactable& cup = Cup();
    engine::Animator& cupAnimator = AddAnimator(cup.gameObject(), {"Idle", "Wobble"});
    table->clipToPlay = MakeClip("Wobble");
    Begin();
    Drag({6.0f, 2.0f}, {0.0f, -1.0f});
    EXPECT_EQ(cupAnimator.currentState(), "Wobble");
    // A clip set on the area does not hold back the placed event, in contrast to a clip set on the
    // item itself, as in the next test.
    EXPECT_EQ(placed.size(), 1u);
    // Picked up again, the item goes back to its default pose.
    Press({0.0f, -1.0f});
    EXPECT_EQ(cupAnimator.currentState(), "Idle");
}

TEST_F(DropTest, ItemsOwnAnimationHoldsTheMoveAndRaisesNoEvent) {
    // A tray that is itself an item: dropping a cake on it plays the tray's "Shine".
    PlacingObjectData& tray = MakeArea("TrayArea", {-5.0f, -1.0f}, {2.0f, 1.0f}, 1, 30);
    std::vector<engine::GameObject*> trayPlaced;
    tray.OnObjectPlaced.Add(this, 2, [&](engine::GameObject* p) { trayPlaced.push_back(p); });
    engine::Animator& trayAnimator = AddAnimator(tray.gameObject(), {"Idle", "Shine"});
    auto& trayOwnItem = tray.gameObject().AddComponent<Interactable>();
    trayOwnItem.isAllowToDrag = false;
    Interactable& cake = Cup({6.0f, 2.0f}, "Cake");
    // Set on the cake but found in the tray's animator: the item names the clip and the thing it
    // lands on plays it.
    cake.animationToTrigger = MakeClip("Shine");
    Accept(cake, tray);
    Begin();

    Drag({6.0f, 2.0f}, {-4.7f, -0.8f});
    // Drag() has run by now and no event has come, so a listener waiting for a placed item hears
    // nothing of this landing.
    EXPECT_TRUE(trayPlaced.empty());
    EXPECT_EQ(cake.gameObject().parent(), Point(tray, 0));
    // Released 0.3 to the right of the point and 0.2 above it, yet the cake ends exactly on it.
    // The missing event does not mean that the cake was left where it was let go.
    EXPECT_EQ(cake.gameObject().transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(trayAnimator.currentState(), "Shine");
    // Held back while the cake lies on the tray, so that the tray's own item does not change the
    // animation the cake started. Picking the cake up must give it back.
    EXPECT_FALSE(trayOwnItem.isAllowToChangeAnimation);
    EXPECT_EQ(cake.lastInteractedWithObject.get(), &tray.gameObject());

    // Taking the cake back restores the tray's default pose and permission.
    Press({-5.0f, -1.0f});
    EXPECT_EQ(trayAnimator.currentState(), "Idle");
    EXPECT_TRUE(trayOwnItem.isAllowToChangeAnimation);
    EXPECT_FALSE(cake.lastInteractedWithObject);
}

TEST_F(DropTest, ItemsOwnAnimationPlaysWhenLandingOnAnAreaWithoutPoints) {
    PlacingObjectData& chair = MakeArea("Chair", {-5.0f, -1.0f}, {2.0f, 1.0f}, 0, 30);
    Interactable& cup = Cup();
    engine::Animator& cupAnimator = AddAnimator(cup.gameObject(), {"Idle", "Sit"});
    cup.animationToTrigger = MakeClip("Sit");
    Accept(cup, chair);
    Begin();
    Drag({6.0f, 2.0f}, {-5.0f, -1.0f});
    // The chair has no animator, so the clip plays on the cup's own. On the tray above, the same
    // field drove the animator of the area.
    EXPECT_EQ(cupAnimator.currentState(), "Sit");
}

// ------------------------------------------------------------------ sounds

struct PlaceSoundCase {
    const char* what;
    bool areaHasSound;
    bool itemHasSound;
    const char* expected; // "" for silence

    friend void PrintTo(const PlaceSoundCase& c, std::ostream* os) { *os << c.what; }
};

class PlaceSoundTest : public RoomFixture, public ::testing::WithParamInterface<PlaceSoundCase> {};

// Sets a sound on the area, the item or neither, drops the item and compares the effects played.
// With both set the list must hold the area's sound alone, so the item's is a fallback and not an
// addition.
TEST_P(PlaceSoundTest, TheAreasSoundElseTheItemsOwn) {
    const PlaceSoundCase& c = GetParam();
    PlacingObjectData& table = MakeArea("Table", {0.0f, -1.0f}, {3.0f, 1.0f}, 1);
    Interactable& cup = MakeItem("Cup", {5.0f, 2.0f});
    Accept(cup, table);
    if (c.areaHasSound) {
        table.arrayOfObjectPlacedSounds = {Clip("snap.wav")};
    }
    if (c.itemHasSound) {
        cup.arrayOfObjectPlacedSounds = {Clip("drop.wav")};
    }
    Begin();
    // Runs only 0.1 s after the release, less than the 0.30 s until the item arrives, so the sound
    // has to start well before the placed event.
    Drag({5.0f, 2.0f}, {0.0f, -1.0f}, 0.1f);
    const std::vector<std::string> effects = Effects();
    // An empty string stands for silence, so its first character is the terminating zero and the
    // test goes to the other branch.
    if (*c.expected) {
        EXPECT_EQ(effects, (std::vector<std::string>{c.expected})) << c.what;
    } else {
        EXPECT_TRUE(effects.empty()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceSoundTest,
                         ::testing::Values(PlaceSoundCase{"area's", true, true, "sounds/snap.wav"},
                                           PlaceSoundCase{"item's own", false, true, "sounds/drop.wav"},
                                           PlaceSoundCase{"neither", false, false, ""}));

TEST_F(InteractableTest, LoopingItemSoundPlaysOnItsOwnSourceUntilPickedUp) {
    PlacingObjectData& table = MakeArea("Table", {0.0f, -1.0f}, {3.0f, 1.0f}, 1);
    Interactable& radio = MakeItem("Radio", {5.0f, 2.0f});
    // The loop flag and volume are set before Begin(), after which the radio has a source of its
    // own with both already applied.
    radio.isLoopType = true;
    radio.ClipVolume = 0.3f;
    radio.arrayOfObjectPlacedSounds = {Clip("song_1.ogg")};
    Accept(radio, table);
    Begin();
    ASSERT_TRUE(radio.myAudioSource);
    EXPECT_TRUE(radio.myAudioSource->loop);
    EXPECT_FLOAT_EQ(radio.myAudioSource->volume, 0.3f);
    EXPECT_FALSE(radio.myAudioSource->isPlaying());

    Drag({5.0f, 2.0f}, {0.0f, -1.0f}, 0.1f);
    EXPECT_TRUE(radio.myAudioSource->isPlaying());
    // The song runs on the radio's own source and not among the shared effects, so picking the
    // radio up can stop it without touching other sounds.
    EXPECT_TRUE(Effects().empty());
    Press({0.0f, -1.0f});
    EXPECT_FALSE(radio.myAudioSource->isPlaying());
    // The clip is let go as well as stopped, so the source is left empty until the radio is placed
    // again.
    EXPECT_FALSE(radio.myAudioSource->clip);
}

} // namespace
} // namespace game::test

/*
 * Plays touches into a small built room and checks how an item is picked, carried and dropped.
 * Each test places its objects, calls Begin, and then sends Press, MoveTo and Release at world
 * positions, with Run letting time pass. The picked item and the camera lock are static state,
 * while the mover keeps its own stop flag and finger offset. Release only schedules the drop,
 * which runs 0.05 s later, so a check made straight after it still sees the item selected. A new
 * touch or LetGo brings that drop forward.
 */
#include "game/input/ItemMover.h"

#include "support/RoomFixture.h"

namespace game::test {
namespace {

class ItemMoverTest : public RoomFixture {};

// One row of the pick rule: two overlapping items, their sorting orders, and whether the second
// may be dragged. The first item stays draggable in all rows, so it is the fallback when the
// second is refused.
struct PickCase {
    const char* what;
    int firstOrder;
    int secondOrder;
    bool secondDraggable;
    const char* expected; // name of the picked item, or "" for none

    // GoogleTest finds this friend through argument-dependent lookup and prints the text for the
    // parameter, where it would otherwise dump the raw bytes of the struct.
    friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.what; }
};

class PickRuleTest : public RoomFixture, public ::testing::WithParamInterface<PickCase> {};

// The items sit 0.2 apart and the press lands midway, so both are under the finger and only order
// and draggability decide. With orders 3 and 9 the second is in front, but if it is not draggable
// it must be skipped without ending the search, which leaves "First".
TEST_P(PickRuleTest, PicksTheFrontMostDraggableItem) {
    const PickCase& c = GetParam();
    // "First" is enabled first, so the overlap query reports it first.
    MakeItem("First", {0.0f, 0.0f}, c.firstOrder);
    Interactable& second = MakeItem("Second", {0.2f, 0.0f}, c.secondOrder);
    second.isAllowToDrag = c.secondDraggable;
    Begin();
    Press({0.1f, 0.0f});
    // The handle may be empty, so it is tested before name() is called; the empty string then
    // matches the rows that expect no pick.
    const std::string picked = ItemMover::selectedItem ? ItemMover::selectedItem->name() : "";
    EXPECT_EQ(picked, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PickRuleTest,
                         ::testing::Values(PickCase{"higher order wins", 3, 5, true, "Second"},
                                           PickCase{"higher order wins, reported first", 5, 3, true, "First"},
                                           PickCase{"equal orders keep the earlier hit", 4, 4, true, "First"},
                                           PickCase{"front-most but not draggable", 3, 9, false, "First"},
                                           PickCase{"-100 never wins", -100, -100, true, ""},
                                           PickCase{"just above the floor", -100, -99, true, "Second"}));

// Follows one pick through all its side effects, then a move and the drop that undoes them. The
// tray starts as a child of the table and carries both an inactive sprite and a placing area of
// its own, so the test shows which parts of the hierarchy a pick touches.
TEST_F(ItemMoverTest, PickDetachesTheItemAndPutsItOnTheDragLayer) {
    engine::GameObject& table = MakeObject("Table", {0.0f, -1.0f});
    Interactable& tray = MakeItem("Tray", {1.0f, 0.0f}, 5, {2.0f, 1.0f}, &table);
    engine::GameObject& hidden = MakeObject("Hidden", {1.0f, 0.0f}, &tray.gameObject());
    AddSprite(hidden, 6);
    // Deactivated before Begin, so the pick meets an inactive child and must leave its sorting
    // layer alone.
    hidden.SetActive(false);
    PlacingObjectData& own = MakeArea("TrayArea", {1.0f, 0.0f}, {2.0f, 0.5f}, 2, 10, &tray.gameObject());
    int downs = 0;
    tray.OnTouchDown.Add(this, 1, [&] { ++downs; });
    Begin();

    // The press is deliberately off centre: item minus finger is 1.0 - 1.3 = -0.3 in x and 0.0 -
    // 0.2 = -0.2 in y, the offset checked below.
    Press({1.3f, 0.2f});
    EXPECT_EQ(ItemMover::selectedItem.get(), &tray.gameObject());
    EXPECT_EQ(tray.gameObject().parent(), nullptr);
    EXPECT_EQ(ItemMover::previousPosition, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(mover->stop);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(tray.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Drag_Layer");
    EXPECT_EQ(hidden.GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default"); // inactive part
    EXPECT_FALSE(own.GetComponent<engine::Collider2D>()->enabled());
    // The item keeps its distance to the finger instead of jumping to it.
    EXPECT_NEAR(mover->offset.x, -0.3f, 1e-4f);
    EXPECT_NEAR(mover->offset.y, -0.2f, 1e-4f);

    // The offset is added to the new finger position: 3.3 - 0.3 = 3.0 and -1.8 - 0.2 = -2.0.
    MoveTo({3.3f, -1.8f});
    EXPECT_NEAR(tray.gameObject().transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(tray.gameObject().transform().position().y, -2.0f, 1e-4f);
    Release();
    // Longer than the 0.05 s drop delay, so the tray's own area is switched on again and the
    // camera is free by the time of the checks.
    Run(0.1f);
    EXPECT_TRUE(own.GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(CameraController::stop);
    EXPECT_FALSE(ItemMover::selectedItem);
}

// Brackets the delay from both sides: 0.03 s after the release nothing has ended and the cup is
// still selected, and at 0.07 s in total the drop has run exactly once.
TEST_F(ItemMoverTest, DropWaitsFiveHundredthsOfASecond) {
    Interactable& cup = MakeItem("Cup", {0.0f, 0.0f});
    int ends = 0;
    cup.OnTouchEnded.Add(this, 1, [&] { ++ends; });
    Begin();
    Press({0.0f, 0.0f});
    Release();
    Run(0.03f);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(ItemMover::selectedItem);
    Run(0.04f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ItemMover::selectedItem);
}

// The drop belongs to the touch that carried the item: a touch that begins while it waits runs it
// at once and is free to pick.
TEST_F(ItemMoverTest, ATouchWithinTheDropWindowDropsTheLastItemAndPicksAgain) {
    MakeGround("Floor", {0.0f, -3.0f});
    Interactable& cup = MakeItem("Cup", {0.0f, 0.0f});
    Interactable& ball = MakeItem("Ball", {4.0f, 0.0f});
    int cupEnds = 0;
    cup.OnTouchEnded.Add(this, 1, [&] { ++cupEnds; });
    Begin();
    Press({0.0f, 0.0f});
    Release();
    Press({4.0f, 0.0f}); // one frame after the release, well inside 0.05 s
    EXPECT_EQ(cupEnds, 1);
    EXPECT_EQ(ItemMover::selectedItem.get(), &ball.gameObject());
    EXPECT_TRUE(CameraController::stop);
    // The ball was pressed at its centre, so its offset is zero and it lands exactly on the
    // finger.
    MoveTo({5.0f, 1.0f});
    EXPECT_EQ(ball.gameObject().transform().position(), glm::vec3(5.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(cup.gameObject().transform().position().x, 0.0f) << "the cup fell where it was let go";
    Release();
    // Runs well past the time the cup's drop was first due; cupEnds staying at 1 shows that
    // bringing a drop forward also uses it up.
    Run(0.2f);
    EXPECT_EQ(cupEnds, 1);
    EXPECT_FALSE(ItemMover::selectedItem);
}

// The drop that a tap on the floor left waiting does not drop what the next touch picks.
TEST_F(ItemMoverTest, ATouchRightAfterATapOnTheFloorKeepsItsItem) {
    MakeGround("Floor", {0.0f, -3.0f});
    Interactable& cup = MakeItem("Cup", {0.0f, 0.0f});
    Begin();
    Press({3.0f, 2.0f});
    Release();
    Press({0.0f, 0.0f});
    // The tap's drop would have come due 0.05 s after its release. If it were still pending, it
    // would clear the cup's selection and free the camera within this time.
    Run(0.2f);
    EXPECT_EQ(ItemMover::selectedItem.get(), &cup.gameObject());
    EXPECT_TRUE(CameraController::stop);
}

// A released item stays where it was let go, whatever the next finger does before its drop runs.
TEST_F(ItemMoverTest, TheNextTouchNeverMovesTheReleasedItem) {
    MakeGround("Floor", {0.0f, -3.0f});
    Interactable& cup = MakeItem("Cup", {0.0f, 0.0f});
    Begin();
    Press({0.0f, 0.0f});
    MoveTo({1.0f, -2.9f});
    Release();
    // Starts away from the cup, so nothing new is picked, and then moves one unit sideways. A cup
    // that still followed the finger would leave x = 1.
    Press({-4.0f, 2.0f});
    MoveTo({-3.0f, 2.0f});
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_TRUE(Near(cup.gameObject().transform().position(), {1.0f, -2.9f, 0.0f}));
}

// The delayed end of a touch frees the camera even when no item was picked, so a lock set
// elsewhere lasts through the wait and is gone after 0.07 s.
TEST_F(ItemMoverTest, TouchOnEmptyFloorStillReleasesTheCameraAfterTheDelay) {
    MakeGround("Floor", {0.0f, -3.0f});
    Begin();
    CameraController::stop = true; // held by some prop
    Press({5.0f, -4.0f});
    EXPECT_FALSE(ItemMover::selectedItem);
    Release();
    Run(0.03f);
    EXPECT_TRUE(CameraController::stop);
    Run(0.04f);
    EXPECT_FALSE(CameraController::stop);
}

// The vertical limit is the camera's y plus or minus the half height of 5.4. With the camera at
// 0.5 that gives 5.9 and -4.9, so it follows the camera and is not fixed around the world origin.
TEST_F(ItemMoverTest, DragIsClampedToTheVisibleHeightButNotSideways) {
    Interactable& cup = MakeItem("Cup", {0.0f, 0.0f});
    Begin();
    cameraObject->transform().setPosition({0.0f, 0.5f, -10.0f});
    Press({0.0f, 0.0f});
    // The screen shows y up to 5.9 only; offsets make the item overshoot the finger.
    mover->offset = {0.0f, 3.0f, 0.0f};
    // Finger 5 plus offset 3 asks for y = 8, which is cut to 5.9, while x = 12 passes unchanged.
    // The second move asks for -8 and stops at -4.9.
    MoveTo({12.0f, 5.0f});
    EXPECT_NEAR(cup.gameObject().transform().position().y, 0.5f + 5.4f, 1e-4f);
    EXPECT_NEAR(cup.gameObject().transform().position().x, 12.0f, 1e-4f);
    mover->offset = {0.0f, -3.0f, 0.0f};
    MoveTo({-12.0f, -5.0f});
    EXPECT_NEAR(cup.gameObject().transform().position().y, 0.5f - 5.4f, 1e-4f);
    EXPECT_NEAR(cup.gameObject().transform().position().x, -12.0f, 1e-4f);
}

struct ScaleCase {
    float y;
    float scale;

    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "y " << c.y; }
};

class HeightScaleTest : public RoomFixture, public ::testing::WithParamInterface<ScaleCase> {};

// The scale depends on y alone and replaces the item's earlier scale. The rows fit 0.4 - 0.3 * y,
// held between 0.4 and 1.0: y = -0.5 gives 0.55, y = -1 gives 0.7, and y = -4 would give 1.6 but
// stays at 1.0.
TEST_P(HeightScaleTest, DraggedItemIsScaledByItsHeight) {
    Interactable& cup = MakeItem("Cup", {3.0f, 1.0f});
    cup.gameObject().transform().setLocalScale({2.0f, 2.0f, 2.0f}); // plays no part
    Begin();
    Press({3.0f, 1.0f});
    MoveTo({0.0f, GetParam().y});
    const glm::vec3 s = cup.gameObject().transform().localScale();
    EXPECT_NEAR(s.x, GetParam().scale, 1e-4f);
    EXPECT_NEAR(s.y, GetParam().scale, 1e-4f);
    EXPECT_NEAR(s.z, GetParam().scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Heights, HeightScaleTest,
                         ::testing::Values(ScaleCase{2.0f, 0.4f}, ScaleCase{0.0f, 0.4f},
                                           ScaleCase{-1.0f, 0.7f}, ScaleCase{-0.5f, 0.55f},
                                           ScaleCase{-2.0f, 1.0f}, ScaleCase{-4.0f, 1.0f}));

TEST_F(ItemMoverTest, ItemTakenAwayByAnotherPartIsNeitherMovedNorDropped) {
    Interactable& tray = MakeItem("Tray", {0.0f, 0.0f}, 0, {2.0f, 1.0f});
    PlacingObjectData& own = MakeArea("TrayArea", {0.0f, 0.0f}, {2.0f, 0.5f}, 1, 10, &tray.gameObject());
    int ends = 0;
    tray.OnTouchEnded.Add(this, 1, [&] { ++ends; });
    Begin();
    Press({0.0f, 0.0f});
    // Clearing the handle is how another part takes the item over in mid-drag. The mover must then
    // skip both the move and the end event, yet still release the camera and its own stop flag
    // when the touch ends.
    ItemMover::selectedItem.reset();
    MoveTo({3.0f, 1.0f});
    EXPECT_EQ(tray.gameObject().transform().position(), glm::vec3(0.0f));
    Release();
    Run(0.2f);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(own.GetComponent<engine::Collider2D>()->enabled()); // the taker settles it
    EXPECT_FALSE(CameraController::stop);
    EXPECT_FALSE(mover->stop);
}

TEST_F(ItemMoverTest, TouchThatBeginsOnTheInterfaceNeverPicks) {
    MakeItem("Cup", {0.0f, 0.0f});
    Begin();
    world.setInterfaceHitTest([](glm::vec2) { return true; });
    Press({0.0f, 0.0f});
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(ItemMoverTest, CancelledTouchLeavesTheItemPickedUntilTheNextTouchEnds) {
    MakeGround("Floor", {0.0f, -3.0f});
    Interactable& cup = MakeItem("Cup", {0.0f, 0.0f});
    Begin();
    Press({0.0f, 0.0f});
    MoveTo({2.0f, -2.0f});
    // Pushed straight into the input queue because a cancel is neither a move nor a release. It
    // raises no end event, so no drop is scheduled and the 0.2 s that follow change nothing.
    world.input().Push({engine::InputEvent::Kind::FingerCancel, 0, ToScreen({2.0f, -2.0f}), false});
    Run(0.2f);
    EXPECT_EQ(ItemMover::selectedItem.get(), &cup.gameObject());
    EXPECT_TRUE(CameraController::stop);
    // The next touch picks nothing (the mover is still busy) but its end drops the cup.
    Press({5.0f, 3.0f});
    EXPECT_EQ(ItemMover::selectedItem.get(), &cup.gameObject());
    Release();
    // Covers both the drop delay and the fall from y = -2 to the floor at -3.
    Run(1.0f);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(CameraController::stop);
    EXPECT_NEAR(cup.gameObject().transform().position().y, -3.0f, 1e-4f); // fell to the floor
}

TEST_F(ItemMoverTest, DisabledMoverPicksNothing) {
    MakeItem("Cup", {0.0f, 0.0f});
    Begin();
    mover->setEnabled(false);
    Press({0.0f, 0.0f});
    EXPECT_FALSE(ItemMover::selectedItem);
}

TEST_F(ItemMoverTest, PickPlaysTheTappingSoundOnce) {
    Interactable& cup = MakeItem("Cup", {0.0f, 0.0f});
    cup.tappingSound = Clip("pop.wav");
    Begin();
    Press({0.0f, 0.0f});
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/pop.wav"}));
}

// Leaving the room (or closing the game) with an item in the finger: the drop runs at once, as if
// the finger lifted where it is; the touch's own end, later, has nothing left to drop.
TEST_F(ItemMoverTest, LettingGoDropsTheCarriedItemAtOnce) {
    MakeGround("Floor", {0.0f, -3.0f});
    Interactable& cup = MakeItem("Cup", {2.0f, 0.0f}, 5);
    int ended = 0;
    cup.OnTouchEnded.Add(this, 1, [&] { ++ended; });
    Begin();
    Press({2.0f, 0.0f});
    MoveTo({-1.0f, 1.0f});
    ASSERT_EQ(ItemMover::selectedItem.get(), &cup.gameObject());
    // Called with the finger still down, so the drop has to finish inside this call: the checks
    // that follow run without a frame in between.
    mover->LetGo();
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_EQ(ended, 1);
    Release();
    Run(0.6f);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(cup.transform().position().y, -3.0f, 1e-4f) << "its own drop: it fell to the floor";
    EXPECT_EQ(cup.GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    EXPECT_FALSE(mover->stop);
    mover->LetGo(); // nothing carried: nothing happens
    EXPECT_EQ(ended, 1);
    cup.OnTouchEnded.Remove(this, 1);
}

} // namespace
} // namespace game::test

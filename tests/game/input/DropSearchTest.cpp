#include "game/input/DropSearch.h"

#include "engine/platform/LogCapture.h"
#include "support/RoomFixture.h"

#include <ostream>
#include <vector>

namespace game::test {
namespace {

// One collider met by the search: an area (enabled or not, tagged "Ground" or not) with no point,
// a free point or only a taken one, which the item accepts or not.
struct OneAreaCase {
    const char* what;
    bool areaEnabled;
    bool taggedGround;
    bool accepted;
    int points; // 0: none, 1: one free, -1: one taken
    bool onlyEnabledAreas;
    bool found;
    bool groundSeen;

    friend void PrintTo(const OneAreaCase& c, std::ostream* os) { *os << c.what; }
};

class DropSearchOneAreaTest : public RoomFixture, public ::testing::WithParamInterface<OneAreaCase> {};

TEST_P(DropSearchOneAreaTest, FindsTheAreaOrSeesTheGround) {
    const OneAreaCase& c = GetParam();
    PlacingObjectData& area = MakeArea("Shelf", {0.0f, 0.0f}, {2.0f, 1.0f}, c.points == 0 ? 0 : 1);
    if (c.points < 0) {
        MakeObject("Taken", {0.0f, 0.0f}, area.arrayOfPoints.front().get());
    }
    if (c.taggedGround) {
        area.gameObject().setTag("Ground");
    }
    Interactable& cup = MakeItem("Cup", {4.0f, 2.0f});
    if (c.accepted) {
        Accept(cup, area);
    }
    Begin();
    area.setEnabled(c.areaEnabled);

    auto* collider = area.GetComponent<engine::Collider2D>();
    const DropTarget target = FindDropTarget(cup, std::vector<engine::Collider2D*>{collider},
                                             {.onlyEnabledAreas = c.onlyEnabledAreas});
    EXPECT_EQ(target.area, c.found ? &area : nullptr);
    EXPECT_EQ(target.collider, c.found ? collider : nullptr);
    EXPECT_EQ(target.index, c.found ? 0 : -1);
    EXPECT_EQ(target.point, c.found && c.points == 1 ? 0 : -1);
    EXPECT_EQ(target.groundSeen, c.groundSeen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DropSearchOneAreaTest,
    ::testing::Values(OneAreaCase{"free point", true, false, true, 1, true, true, false},
                      OneAreaCase{"no points at all", true, false, true, 0, true, true, false},
                      OneAreaCase{"only point taken", true, false, true, -1, true, false, false},
                      OneAreaCase{"not accepted", true, false, false, 1, true, false, false},
                      OneAreaCase{"enabled ground area is an area", true, true, false, 1, true, false, false},
                      OneAreaCase{"disabled area is passed over", false, false, true, 1, true, false, false},
                      OneAreaCase{"disabled ground area is ground", false, true, true, 1, true, false, true},
                      OneAreaCase{"any area: disabled one takes it", false, false, true, 1, false, true,
                                  false},
                      OneAreaCase{"any area: disabled ground area is an area", false, true, false, 1, false,
                                  false, false}));

class DropSearchTest : public RoomFixture {};

// The colliders are read in the order the query gave them: a full area is passed over for the next
// accepting one, and ground met on the way is remembered.
TEST_F(DropSearchTest, TheFirstAreaWithRoomWinsAndGroundOnTheWayIsSeen) {
    engine::GameObject& floor = MakeGround("Floor", {0.0f, -3.0f});
    PlacingObjectData& full = MakeArea("Full", {0.0f, 0.0f}, {1.0f, 1.0f}, 1);
    MakeObject("Taken", {0.0f, 0.0f}, full.arrayOfPoints.front().get());
    PlacingObjectData& first = MakeArea("First", {3.0f, 0.0f}, {2.0f, 1.0f}, 2);
    PlacingObjectData& second = MakeArea("Second", {6.0f, 0.0f}, {1.0f, 1.0f}, 1);
    Interactable& cup = MakeItem("Cup", {4.0f, 2.0f});
    for (PlacingObjectData* area : {&full, &second, &first}) {
        Accept(cup, *area);
    }
    Begin();
    const std::vector<engine::Collider2D*> found{
        floor.GetComponent<engine::Collider2D>(), full.GetComponent<engine::Collider2D>(),
        first.GetComponent<engine::Collider2D>(), second.GetComponent<engine::Collider2D>()};

    const DropTarget target = FindDropTarget(cup, found);
    EXPECT_EQ(target.area, &first);
    EXPECT_EQ(target.index, 2); // its place in the item's list, not in the query's
    EXPECT_EQ(target.point, 1); // the nearer of its two points
    EXPECT_TRUE(target.groundSeen);
}

// Every accepted area met is logged once, with the line and at the level asked for, whether or not
// it has room.
TEST_F(DropSearchTest, EveryAcceptedAreaMetIsLoggedWithTheLineAndLevelAskedFor) {
    PlacingObjectData& full = MakeArea("Full", {0.0f, 0.0f}, {1.0f, 1.0f}, 1);
    MakeObject("Taken", {0.0f, 0.0f}, full.arrayOfPoints.front().get());
    PlacingObjectData& other = MakeArea("Other", {3.0f, 0.0f}, {1.0f, 1.0f}, 1);
    PlacingObjectData& free = MakeArea("Free", {6.0f, 0.0f}, {1.0f, 1.0f}, 1);
    Interactable& cup = MakeItem("Cup", {4.0f, 2.0f});
    Accept(cup, full);
    Accept(cup, free);
    Begin();
    const std::vector<engine::Collider2D*> found{full.GetComponent<engine::Collider2D>(),
                                                 other.GetComponent<engine::Collider2D>(),
                                                 free.GetComponent<engine::Collider2D>()};
    {
        engine::LogCapture log;
        (void)FindDropTarget(cup, found);
        const std::vector<engine::LogCapture::Line> expected(
            2, {engine::LogLevel::Debug, std::string(kAreaNearLine)});
        EXPECT_EQ(log.Lines(), expected);
    }
    {
        engine::LogCapture log;
        (void)FindDropTarget(cup, found, {.logLine = kAreaBelowLine, .logLevel = engine::LogLevel::Info});
        const std::vector<engine::LogCapture::Line> expected(
            2, {engine::LogLevel::Info, std::string(kAreaBelowLine)});
        EXPECT_EQ(log.Lines(), expected);
    }
}

} // namespace
} // namespace game::test

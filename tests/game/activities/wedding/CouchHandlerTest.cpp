#include "game/activities/wedding/CouchHandler.h"

#include "game/activities/wedding/CouchHandler1.h"
#include "game/activities/wedding/CouchHandler2.h"
#include "tests/game/activities/wedding/WeddingFixture.h"

namespace game::test {
namespace {

// The couch (row 0) with the groom's seat on the left and the bride's on the right, each an area
// whose first child is its point; a groom and a bride stand on the floor and go on either seat.
class CouchHandlerTest : public WeddingFixture {
protected:
    CouchHandlerTest() {
        MakeGround("Floor", {0.0f, -3.0f});
        world.BeginConstruction();
        engine::GameObject& couchObject = MakeObject("Couch", {0.0f, 0.0f});
        couch = &couchObject.AddComponent<CouchHandler2>();
        seats[0] = &MakeArea("Groom Seat", {-1.5f, 0.5f}, {1.2f, 1.2f}, 1, 30, &couchObject);
        seats[1] = &MakeArea("Bride Seat", {1.5f, 0.5f}, {1.2f, 1.2f}, 1, 30, &couchObject);
        groomSeat = &seats[0]->gameObject().AddComponent<CouchHandler>();
        brideSeat = &seats[1]->gameObject().AddComponent<CouchHandler1>();
        groomSeat->couch = &couchObject;
        brideSeat->couch = &couchObject;
        couch->placingSeat = &seats[0]->gameObject();
        couch->placingSeat1 = &seats[1]->gameObject();
        couch->taskNumber = 0;
        couple[0] = &MakeItem("Groom", {-6.0f, -2.0f}, 5, {0.8f, 1.0f});
        couple[1] = &MakeItem("Bride", {6.0f, -2.0f}, 5, {0.8f, 1.0f});
        for (Interactable* who : couple) {
            Accept(*who, *seats[0]);
            Accept(*who, *seats[1]);
        }
        world.EndConstruction();
    }
    // Who (0 the groom, 1 the bride) onto which seat (0 the groom's, 1 the bride's).
    void Seat(int who, int seat, float settle = 0.5f) {
        const glm::vec3 from = couple[who]->transform().position();
        const glm::vec3 to = seats[seat]->transform().position();
        Drag({from.x, from.y + 0.3f}, {to.x, to.y}, settle);
    }
    // Lifts who off the seat and lets go over the floor at x (the fall there takes over a second);
    // true once it has landed there.
    bool TakeOff(int who, float x, float settle = 1.5f) {
        const glm::vec3 from = couple[who]->transform().position();
        Press({from.x, from.y});
        for (int i = 1; i <= 4; ++i) {
            MoveTo({from.x + (x - from.x) * i / 4.0f, from.y + (-2.0f - from.y) * i / 4.0f});
            Frame();
        }
        Release();
        Run(settle);
        return std::abs(couple[who]->transform().position().x - x) < 0.5f;
    }
    engine::GameObject* Point(int seat) const { return seats[seat]->gameObject().child(0); }
    bool Holds(int seat, int who) const {
        return Point(seat)->childCount() > 0 && Point(seat)->child(0) == &couple[who]->gameObject();
    }
    float Scale(int seat) const { return Point(seat)->transform().localScale().x; }

    CouchHandler2* couch = nullptr;
    CouchHandler* groomSeat = nullptr;
    CouchHandler1* brideSeat = nullptr;
    PlacingObjectData* seats[2] = {};
    Interactable* couple[2] = {};
};

// The couch row is ticked when the second of the two sits down, whichever comes first; one alone
// ticks nothing.
struct SeatingCase {
    const char* name;
    bool groomFirst;
    bool both;
};
void PrintTo(const SeatingCase& c, std::ostream* out) {
    *out << c.name;
}

class CouchSeatingTest : public CouchHandlerTest, public ::testing::WithParamInterface<SeatingCase> {};

TEST_P(CouchSeatingTest, TheCoupleOnTheCouchTicksWhenTheSecondSitsDown) {
    Begin();
    PlayIntro();
    const int first = GetParam().groomFirst ? 0 : 1;
    Seat(first, first);
    ASSERT_TRUE(Holds(first, first));
    EXPECT_FALSE(wedding->checklist.IsTaskDone(0));
    EXPECT_FALSE(couch->taskComplete);
    if (GetParam().both) {
        Seat(1 - first, 1 - first);
        ASSERT_TRUE(Holds(1 - first, 1 - first));
    } else {
        Run(2.0f);
    }
    EXPECT_EQ(wedding->checklist.IsTaskDone(0), GetParam().both);
    EXPECT_EQ(couch->taskComplete, GetParam().both);
}

INSTANTIATE_TEST_SUITE_P(Orders, CouchSeatingTest,
                         ::testing::Values(SeatingCase{"GroomThenBride", true, true},
                                           SeatingCase{"BrideThenGroom", false, true},
                                           SeatingCase{"OnlyTheGroom", true, false},
                                           SeatingCase{"OnlyTheBride", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once a visit: taking either off afterwards does not untick the row, and seating them again does
// not tick it again.
TEST_F(CouchHandlerTest, TheCouchTicksOnceAVisit) {
    Begin();
    PlayIntro();
    Seat(0, 0);
    Seat(1, 1);
    ASSERT_TRUE(wedding->checklist.IsTaskDone(0));
    TickAndClose();
    ASSERT_TRUE(TakeOff(1, 6.0f));
    EXPECT_FALSE(brideSeat->brideFound);
    EXPECT_TRUE(wedding->checklist.IsTaskDone(0));
    Seat(1, 1);
    Run(2.0f);
    ASSERT_TRUE(Holds(1, 1));
    EXPECT_TRUE(brideSeat->brideFound);
    EXPECT_FALSE(wedding->checklist.isTaskComplete);
    EXPECT_FALSE(wedding->checklist.checkList->activeSelf());
}

// A seat found empty forgets who sat there: the groom seated and taken off again, then the bride,
// is not a couple.
TEST_F(CouchHandlerTest, AGroomWhoGotUpAgainDoesNotCount) {
    Begin();
    PlayIntro();
    Seat(0, 0);
    EXPECT_TRUE(groomSeat->groomFound);
    ASSERT_TRUE(TakeOff(0, -6.0f));
    EXPECT_FALSE(groomSeat->groomFound);
    Seat(1, 1);
    Run(1.0f);
    EXPECT_FALSE(wedding->checklist.IsTaskDone(0));
}

// With the wedding done the couch still seats and shrinks the couple, but nothing is found or ticked.
TEST_F(CouchHandlerTest, InFreePlayTheCoupleSitsButTicksNothing) {
    FreePlay();
    Begin();
    Run(2.0f);
    Seat(0, 0);
    Seat(1, 1);
    Run(0.1f);
    EXPECT_TRUE(Holds(0, 0));
    EXPECT_TRUE(Holds(1, 1));
    EXPECT_FLOAT_EQ(Scale(0), 0.7f);
    EXPECT_FLOAT_EQ(Scale(1), 0.7f);
    EXPECT_FALSE(groomSeat->groomFound);
    EXPECT_FALSE(brideSeat->brideFound);
    EXPECT_FALSE(couch->taskComplete);
    EXPECT_FALSE(wedding->checklist.IsTaskDone(0));
}

// The seat shrinks its sitter to 0.7 a quarter of a second after the drop; taken off, the seat is
// back at 1 on the next frame; seated again, the sitter shrinks again after a quarter second. The
// bride counts on the groom's seat too: the seats do not ask who sits there.
TEST_F(CouchHandlerTest, ASeatShrinksItsSitterAndGrowsBackWhenLeft) {
    Begin();
    PlayIntro();
    // The placed event comes as the sitter has slid onto the point, 0.3 s after the finger lifts.
    Seat(1, 0, 0.32f);
    ASSERT_TRUE(Holds(0, 1));
    EXPECT_TRUE(groomSeat->groomFound);
    Run(0.15f);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    Run(0.15f);
    EXPECT_FLOAT_EQ(Scale(0), 0.7f);
    EXPECT_NEAR(couple[1]->transform().lossyScale().x, 0.7f, 1e-4f);

    // Lifted off, the seat is empty and back at 1 on the next frame.
    Press({couple[1]->transform().position().x, couple[1]->transform().position().y});
    MoveTo({3.0f, -1.0f});
    Frame();
    ASSERT_FALSE(Holds(0, 1));
    Frame();
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    EXPECT_FALSE(groomSeat->groomFound);
    MoveTo({5.0f, -2.0f});
    Frame();
    Release();
    Run(1.5f);

    Seat(1, 0, 0.32f);
    Run(0.15f);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    Run(0.15f);
    EXPECT_FLOAT_EQ(Scale(0), 0.7f);
}

} // namespace
} // namespace game::test

#include "game/activities/wedding/PandaCheck.h"

#include "tests/game/activities/wedding/WeddingFixture.h"

namespace game::test {
namespace {

// Two panda areas (row 1) and, on the floor, two pandas and a teddy that go on either.
class PandaCheckTest : public WeddingFixture {
protected:
    PandaCheckTest() {
        MakeGround("Floor", {0.0f, -3.0f});
        for (int i = 0; i < 2; ++i) {
            areas[i] =
                &MakeArea("Panda Area " + std::to_string(i), {-3.0f + 6.0f * i, 1.0f}, {1.5f, 1.5f}, 1);
            checks[i] = &areas[i]->gameObject().AddComponent<PandaCheck>();
            checks[i]->taskNumber = 1;
        }
        const char* tags[3] = {"panda", "panda", "toy"};
        for (int i = 0; i < 3; ++i) {
            toys[i] = &MakeItem("Toy" + std::to_string(i), {-4.0f + 4.0f * i, -2.0f}, 5, {0.8f, 0.8f});
            toys[i]->gameObject().setTag(tags[i]);
            Accept(*toys[i], *areas[0]);
            Accept(*toys[i], *areas[1]);
        }
    }
    void Put(int toy, int area) {
        const glm::vec3 from = toys[toy]->transform().position();
        const glm::vec3 to = areas[area]->transform().position();
        Drag({from.x, from.y}, {to.x, to.y}, 0.5f);
        ASSERT_EQ(areas[area]->arrayOfPoints[0]->childCount(), 1);
    }

    PlacingObjectData* areas[2] = {};
    PandaCheck* checks[2] = {};
    Interactable* toys[3] = {};
};

struct PandaCase {
    const char* name;
    bool guided;
    int toy; // 0 a panda, 2 the teddy
    bool ticks;
};
void PrintTo(const PandaCase& c, std::ostream* out) {
    *out << c.name;
}

class PandaPlacingTest : public PandaCheckTest, public ::testing::WithParamInterface<PandaCase> {};

TEST_P(PandaPlacingTest, OnlyAPandaDuringTheActivityTicksTheRow) {
    if (!GetParam().guided) {
        FreePlay();
    }
    Begin();
    PlayIntro();
    Put(GetParam().toy, 1);
    EXPECT_EQ(wedding->checklist.IsTaskDone(1), GetParam().ticks);
    EXPECT_EQ(PandaCheck::taskCompleteForPanda, GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Placements, PandaPlacingTest,
                         ::testing::Values(PandaCase{"PandaDuringTheActivity", true, 0, true},
                                           PandaCase{"AnotherToy", true, 2, false},
                                           PandaCase{"PandaInFreePlay", false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first panda on any area ticks once; a second panda, on the other area, ticks nothing more.
TEST_F(PandaCheckTest, ASecondPandaTicksNothingMore) {
    Begin();
    PlayIntro();
    Put(0, 0);
    ASSERT_TRUE(wedding->checklist.IsTaskDone(1));
    TickAndClose();
    Put(1, 1);
    Run(1.0f);
    EXPECT_FALSE(wedding->checklist.isTaskComplete);
    EXPECT_FALSE(wedding->checklist.checkList->activeSelf());
}

// The class-wide flag is left over from the last visit; the areas clear it when the room opens.
TEST_F(PandaCheckTest, EveryVisitStartsWithThePandaNotPlaced) {
    PandaCheck::taskCompleteForPanda = true;
    Begin();
    EXPECT_FALSE(PandaCheck::taskCompleteForPanda);
    PlayIntro();
    Put(0, 0);
    EXPECT_TRUE(wedding->checklist.IsTaskDone(1));
}

} // namespace
} // namespace game::test

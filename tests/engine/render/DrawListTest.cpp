#include "engine/render/DrawList.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine::test {
namespace {

constexpr glm::ivec2 kSize{400, 300};
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Three fills, as a frame would list them.
DrawList Frame() {
    DrawList list;
    list.Begin(kSize, kWhite);
    list.Fill({10, 10, 20, 20}, {255, 0, 0, 255});
    list.Fill({100, 100, 40, 10}, {0, 0, 255, 255});
    list.Fill({300, 200, 10, 10}, {0, 128, 0, 255});
    return list;
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(DrawList, TheSameFrameChangesNothing) {
    std::vector<SDL_Rect> changed{{1, 1, 1, 1}};
    Frame().FindChanges(Frame(), changed);
    EXPECT_TRUE(changed.empty());
}

// What a moved, added or removed command touched, old place and new (one pixel more all round, for
// a fractional edge), and nothing more.
TEST(DrawList, AChangeCoversWhereTheCommandWasAndIsNow) {
    DrawList before;
    before.Begin(kSize, kWhite);
    before.Fill({10, 10, 20, 20}, {255, 0, 0, 255});
    before.Fill({100, 100, 40, 10}, {0, 0, 255, 255});
    DrawList after;
    after.Begin(kSize, kWhite);
    after.Fill({10, 10, 20, 20}, {255, 0, 0, 255});
    after.Fill({130, 100, 40, 10}, {0, 0, 255, 255});
    std::vector<SDL_Rect> changed;
    after.FindChanges(before, changed);
    ASSERT_EQ(changed.size(), 1u) << "the two places meet and are merged";
    EXPECT_TRUE(Same(changed[0], {99, 99, 72, 12}));

    // A command more in the middle: only what lies between the common start and end.
    DrawList added;
    added.Begin(kSize, kWhite);
    added.Fill({10, 10, 20, 20}, {255, 0, 0, 255});
    added.Fill({250, 20, 10, 10}, {0, 0, 0, 255});
    added.Fill({100, 100, 40, 10}, {0, 0, 255, 255});
    added.FindChanges(before, changed);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(Same(changed[0], {249, 19, 12, 12}));
}

// Changes that are apart stay apart; a colour counts as a change; a clip cuts what is touched.
TEST(DrawList, SeparateChangesGiveSeparateRectangles) {
    DrawList before = Frame();
    DrawList recoloured;
    recoloured.Begin(kSize, kWhite);
    recoloured.Fill({10, 10, 20, 20}, {255, 0, 1, 255});
    recoloured.Fill({100, 100, 40, 10}, {0, 0, 255, 255});
    recoloured.SetClip(SDL_Rect{300, 200, 5, 5});
    recoloured.Fill({300, 200, 10, 10}, {0, 128, 1, 255});
    std::vector<SDL_Rect> changed;
    recoloured.FindChanges(before, changed);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_TRUE(Same(changed[0], {9, 9, 22, 22}));
    // The old, unclipped fill and the new clipped one.
    EXPECT_TRUE(Same(changed[1], {299, 199, 12, 12}));
}

struct WholeCase {
    const char* why;
    glm::ivec2 size;
    SDL_Color background;
    bool coverMost;
};

class WholeFrameTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeFrameTest, IsRedrawnWhole) {
    const WholeCase& c = GetParam();
    DrawList after;
    after.Begin(c.size, c.background);
    after.Fill({10, 10, 20, 20}, {255, 0, 0, 255});
    after.Fill({100, 100, 40, 10}, {0, 0, 255, 255});
    after.Fill({300, 200, 10, 10}, {0, 128, 0, 255});
    if (c.coverMost) {
        after.Fill({0, 0, 390, 280}, {0, 0, 0, 255});
    }
    std::vector<SDL_Rect> changed;
    after.FindChanges(Frame(), changed);
    ASSERT_EQ(changed.size(), 1u) << c.why;
    EXPECT_TRUE(Same(changed[0], {0, 0, c.size.x, c.size.y})) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeFrameTest,
                         ::testing::Values(WholeCase{"another size", {800, 600}, kWhite, false},
                                           WholeCase{"another background", kSize, {0, 0, 0, 255}, false},
                                           WholeCase{"most of the frame changed", kSize, kWhite, true}));

} // namespace
} // namespace engine::test

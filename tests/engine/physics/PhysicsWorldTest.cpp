/*
 * Checks the physics world's overlap and ray queries: what they find, in which order, and how soon
 * they notice changes. Tests place named colliders, run a query and compare the names found,
 * usually without a frame in between, because queries must bring moved or removed colliders up to
 * date themselves. Results at equal rank follow the order in which colliders were first enabled,
 * so the order of creation in a test is part of its expectation. Further tests cover rebuild
 * counts and the validation of polygon outlines.
 */
#include "PhysicsFixture.h"

#include <cmath>

namespace physics_test {
namespace {

using engine::LayerMask;

// Layer numbers serve as bit positions in a 32-bit mask, so they must stay below 32.
constexpr int kItems = 8;
constexpr int kWalls = 9;

class QueryTest : public PhysicsFixture {
protected:
    // Left box, a circle to the right on the item layer, a box in the middle on the wall layer.
    void Layout() {
        // The inner edges of the outer shapes are at x = -1.5 and 1.5, and the middle box spans
        // -0.5 to 0.5. Creation order sets the expected result order: Left, Right, Mid.
        Box("Left", {-2.0f, 0.0f});
        Circle("Right", {2.0f, 0.0f}, 0.5f).gameObject().setLayer(kItems);
        Box("Mid", {0.0f, 0.0f}).gameObject().setLayer(kWalls);
    }
};

struct CircleCase {
    const char* name;
    glm::vec2 center;
    float radius;
    std::uint32_t mask;
    std::vector<std::string> expected;
};

TEST_F(QueryTest, OverlapCircleFindsByShapeAndLayerInStableOrder) {
    Layout();
    const std::uint32_t all = 0xffffffffu;
    // A radius of 1.6 from the origin just passes the outer edges at 1.5. Near the corner (0.5,
    // 0.5), a centre at 0.9 is 0.4 · √2 ≈ 0.57 away, beyond the radius of 0.5, while one at 0.8 is
    // about 0.42 away and touches.
    const CircleCase cases[] = {
        {"inside the middle box", {0.0f, 0.0f}, 0.1f, all, {"Mid"}},
        {"reaching all three", {0.0f, 0.0f}, 1.6f, all, {"Left", "Right", "Mid"}},
        {"items excluded", {0.0f, 0.0f}, 1.6f, ~(1u << kItems), {"Left", "Mid"}},
        {"items only", {0.0f, 0.0f}, 1.6f, 1u << kItems, {"Right"}},
        {"in the gap between shapes", {1.0f, 0.9f}, 0.1f, all, {}},
        // The circle's box overlaps the middle box's corner region, the circle itself does not.
        {"near a corner but outside", {0.9f, 0.9f}, 0.5f, all, {}},
        {"just over a corner", {0.8f, 0.8f}, 0.5f, all, {"Mid"}},
        {"no radius, inside", {-2.0f, 0.2f}, 0.0f, all, {"Left"}},
        {"not a number", {std::nanf(""), 0.0f}, 1.0f, all, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Names(physics().OverlapCircleAll(c.center, c.radius, LayerMask{c.mask})), c.expected)
            << c.name;
    }
}

// Positions run against creation order, so sorting by x would give A, B, C. Switching C and A off
// and on again must not move them behind B either.
TEST_F(QueryTest, OrderIsFirstEnablingNotPositionOrReenabling) {
    auto& c = Box("C", {0.3f, 0.0f});
    auto& a = Box("A", {-0.3f, 0.0f});
    Box("B", {0.0f, 0.0f});
    EXPECT_EQ(Names(physics().OverlapCircleAll({0.0f, 0.0f}, 1.0f)),
              (std::vector<std::string>{"C", "A", "B"}));
    c.setEnabled(false);
    a.gameObject().SetActive(false);
    c.setEnabled(true);
    a.gameObject().SetActive(true);
    EXPECT_EQ(Names(physics().OverlapCircleAll({0.0f, 0.0f}, 1.0f)),
              (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_LT(c.queryOrder(), a.queryOrder());
}

// The half width is 1, so (0.9, 0.9) starts inside and (1.3, 0) outside. After the turn a point is
// inside while |x| + |y| stays within √2 ≈ 1.41: 1.8 is out and 1.3 is in.
TEST_F(QueryTest, OverlapPointFollowsRotation) {
    auto& box = Box("Diamond", {0.0f, 0.0f}, {2.0f, 2.0f});
    EXPECT_EQ(Names(physics().OverlapPointAll({0.9f, 0.9f})), (std::vector<std::string>{"Diamond"}));
    EXPECT_TRUE(physics().OverlapPointAll({1.3f, 0.0f}).empty());
    box.transform().setEulerAngles({0.0f, 0.0f, 45.0f});
    // Turned by 45°, the square is a diamond reaching √2 along the axes.
    EXPECT_TRUE(physics().OverlapPointAll({0.9f, 0.9f}).empty());
    EXPECT_EQ(Names(physics().OverlapPointAll({1.3f, 0.0f})), (std::vector<std::string>{"Diamond"}));
    EXPECT_EQ(physics().OverlapPoint({1.3f, 0.0f}), &box);
    // The collider's own test has to agree with the world's query.
    EXPECT_TRUE(box.OverlapPoint({1.3f, 0.0f}));
    EXPECT_FALSE(box.OverlapPoint({0.9f, 0.9f}));
}

// The distances run parallel to the expected names, one for each hit.
struct RayCase {
    const char* name;
    glm::vec2 origin;
    glm::vec2 direction;
    float distance;
    std::uint32_t mask;
    std::vector<std::string> expected;
    std::vector<float> distances;
};

// The boxes are created out of order, so only sorting by distance gives the expected lists.
// Distances are to the near face, 2.0 - 0.5 = 1.5 for Near, and in world units: a direction of
// length 3 must not shrink them to a third.
TEST_F(QueryTest, RaycastAllNearestFirstWithDistanceAndMask) {
    Box("Far", {5.0f, 0.0f});
    Box("Near", {2.0f, 0.0f});
    Box("Masked", {4.0f, 0.0f}).gameObject().setLayer(kItems);
    Box("Above", {3.0f, 3.0f});
    const float inf = std::numeric_limits<float>::infinity();
    const std::uint32_t all = 0xffffffffu;
    const RayCase cases[] = {
        {"endless", {0.0f, 0.0f}, {1.0f, 0.0f}, inf, all, {"Near", "Masked", "Far"}, {1.5f, 3.5f, 4.5f}},
        {"unnormalised direction",
         {0.0f, 0.0f},
         {3.0f, 0.0f},
         inf,
         all,
         {"Near", "Masked", "Far"},
         {1.5f, 3.5f, 4.5f}},
        {"layer excluded", {0.0f, 0.0f}, {1.0f, 0.0f}, inf, ~(1u << kItems), {"Near", "Far"}, {1.5f, 4.5f}},
        {"short ray", {0.0f, 0.0f}, {1.0f, 0.0f}, 3.0f, all, {"Near"}, {1.5f}},
        {"backwards", {0.0f, 0.0f}, {-1.0f, 0.0f}, inf, all, {}, {}},
        {"from inside", {2.0f, 0.0f}, {1.0f, 0.0f}, inf, all, {"Near", "Masked", "Far"}, {0.0f, 1.5f, 2.5f}},
        {"straight down onto it", {3.0f, 10.0f}, {0.0f, -1.0f}, inf, all, {"Above"}, {6.5f}},
        {"zero direction", {0.0f, 0.0f}, {0.0f, 0.0f}, inf, all, {}, {}},
        {"not a number", {0.0f, 0.0f}, {std::nanf(""), 1.0f}, inf, all, {}, {}},
    };
    for (const auto& c : cases) {
        const auto hits = physics().RaycastAll(c.origin, c.direction, c.distance, LayerMask{c.mask});
        EXPECT_EQ(Names(hits), c.expected) << c.name;
        // The name check above does not stop the test on a mismatch, so the loop is bounded by
        // both lists.
        for (std::size_t i = 0; i < hits.size() && i < c.distances.size(); ++i) {
            EXPECT_NEAR(hits[i].distance, c.distances[i], 1e-4f) << c.name << " hit " << i;
        }
    }
}

// The names are reversed on purpose: "Second" is created first and must win the tie, so neither
// names nor positions can pass for query order.
TEST_F(QueryTest, RaycastHitPointNormalAndTies) {
    Box("Second", {2.0f, 0.5f});
    Box("First", {2.0f, -0.5f}, {1.0f, 1.0f});
    Circle("Ball", {-3.0f, 0.0f}, 1.0f);
    // The ray along y = 0 grazes both boxes at the same distance: query order decides.
    const auto ties = physics().RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
    EXPECT_EQ(Names(ties), (std::vector<std::string>{"Second", "First"}));

    // The ball's near side is at -3 + 1 = -2, and its normal points back towards the ray's origin.
    const auto ball = physics().Raycast({0.0f, 0.0f}, {-1.0f, 0.0f});
    ASSERT_TRUE(ball.has_value());
    EXPECT_NEAR(ball->distance, 2.0f, 1e-4f);
    EXPECT_NEAR(ball->point.x, -2.0f, 1e-4f);
    EXPECT_NEAR(ball->normal.x, 1.0f, 1e-4f);

    // A ray that starts inside a shape hits at distance 0, at its own origin. There is no surface
    // to take a normal from, so the normal is the reversed unit direction: (0, 2) gives (0, -1).
    const auto inside = physics().Raycast({-3.0f, 0.0f}, {0.0f, 2.0f});
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->distance, 0.0f);
    EXPECT_EQ(inside->point, glm::vec2(-3.0f, 0.0f));
    EXPECT_EQ(inside->normal, glm::vec2(0.0f, -1.0f));
}

// Each row pairs a way to take a collider out with the way to bring it back. No frame runs between
// change and query, so the queries themselves must notice both.
TEST_F(QueryTest, RemovedCollidersAreMissedAtOnce) {
    struct Case {
        const char* name;
        std::function<void(engine::BoxCollider2D&, engine::GameObject& parent)> remove;
        std::function<void(engine::BoxCollider2D&, engine::GameObject& parent)> restore;
    };
    const Case cases[] = {
        {"collider disabled", [](auto& c, auto&) { c.setEnabled(false); },
         [](auto& c, auto&) {
             c.setEnabled(true);
         }},
        {"object deactivated", [](auto& c, auto&) { c.gameObject().SetActive(false); },
         [](auto& c, auto&) {
             c.gameObject().SetActive(true);
         }},
        {"parent deactivated", [](auto&, auto& p) { p.SetActive(false); },
         [](auto&, auto& p) {
             p.SetActive(true);
         }},
        {"scaled to nothing",
         [](auto& c, auto&) {
             // A width of zero leaves a shape without area, which must be absent, not found as a
             // line.
             c.transform().setLocalScale({0.0f, 1.0f, 1.0f});
         },
         [](auto& c, auto&) {
             c.transform().setLocalScale({1.0f, 1.0f, 1.0f});
         }},
    };
    for (const auto& c : cases) {
        auto& parent = Object(std::string("Parent ") + c.name, {0.0f, 0.0f});
        auto& box = Box(c.name, {0.0f, 0.0f}, {1.0f, 1.0f}, &parent);
        ASSERT_EQ(Names(physics().OverlapPointAll({0.0f, 0.0f})), std::vector<std::string>{c.name});
        c.remove(box, parent);
        EXPECT_TRUE(physics().OverlapPointAll({0.0f, 0.0f}).empty()) << c.name;
        EXPECT_TRUE(physics().RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f}).empty()) << c.name;
        c.restore(box, parent);
        EXPECT_EQ(Names(physics().OverlapCircleAll({0.0f, 0.0f}, 0.1f)), std::vector<std::string>{c.name})
            << c.name;
        // Destroying the parent takes the child's collider along. Queries must miss it at once,
        // while the collider count is checked only after the frame has finished the destruction.
        world.Destroy(parent);
        EXPECT_TRUE(physics().OverlapPointAll({0.0f, 0.0f}).empty()) << c.name << ", destroyed";
        Frame();
        EXPECT_EQ(physics().colliderCount(), 0u);
    }
}

TEST_F(QueryTest, QueriesSeeTransformsAndFieldsAsTheyAreNow) {
    auto& parent = Object("Parent", {0.0f, 0.0f});
    auto& box = Box("Box", {0.0f, 0.0f}, {1.0f, 1.0f}, &parent);
    ASSERT_EQ(physics().OverlapPoint({0.0f, 0.0f}), &box);
    // No frame in between: the query itself brings the collider along.
    box.transform().setPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({3.0f, 0.0f}), &box);
    // Moving only the parent must carry the box from (3, 0) to (3, 2).
    parent.transform().setPosition({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(physics().OverlapPoint({3.0f, 2.0f}), &box);
    // A collider added and sized in code is found with that size right away.
    auto& added = Object("Added", {-3.0f, 0.0f}).AddComponent<engine::BoxCollider2D>();
    // A width of 4 around x = -3 reaches from -5 to -1 and covers -4.5. Once shrunk to 1, the box
    // starts at -3.5 and no longer does.
    added.size = {4.0f, 1.0f};
    EXPECT_EQ(physics().OverlapPoint({-4.5f, 0.0f}), &added);
    // Field changes of a collider already in the world are in by the next step.
    added.size = {1.0f, 1.0f};
    Frame();
    EXPECT_EQ(physics().OverlapPoint({-4.5f, 0.0f}), nullptr);
}

TEST_F(QueryTest, OnlyMovedCollidersAreRebuilt) {
    std::vector<engine::BoxCollider2D*> boxes;
    for (int i = 0; i < 10; ++i) {
        boxes.push_back(&Box("B" + std::to_string(i), {static_cast<float>(i) * 2.0f, 0.0f}));
    }
    Frame();
    // The count is read after a first frame and compared relatively, so the initial builds do not
    // matter.
    const std::uint64_t settled = physics().rebuildCount();
    Frames(3);
    physics().OverlapCircleAll({0.0f, 0.0f}, 50.0f);
    EXPECT_EQ(physics().rebuildCount(), settled) << "nothing moved";
    boxes[4]->transform().setPosition({8.0f, 1.0f, 0.0f});
    // The first query picks up the move and rebuilds the one box; the second query and the frame
    // must find nothing left to do.
    physics().OverlapCircleAll({0.0f, 0.0f}, 50.0f);
    physics().OverlapCircleAll({0.0f, 0.0f}, 50.0f);
    Frame();
    EXPECT_EQ(physics().rebuildCount(), settled + 1) << "one moved, rebuilt once";
}

struct PolygonCase {
    const char* name;
    std::vector<glm::vec2> points;
    bool valid;
};

TEST_F(QueryTest, PolygonPointsAreValidated) {
    // Valid outlines have three to eight points and are strictly convex, in either winding. The
    // star turns the same way at each corner and only fails because its edges cross, so checking
    // the corners alone would let it through.
    const PolygonCase cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
        {"eight points",
         {{2, 0}, {1.4f, 1.4f}, {0, 2}, {-1.4f, 1.4f}, {-2, 0}, {-1.4f, -1.4f}, {0, -2}, {1.4f, -1.4f}},
         true},
        {"two points", {{0, 0}, {1, 0}}, false},
        {"nine points",
         {{2, 0},
          {1.5f, 1.3f},
          {0.4f, 2},
          {-1, 1.7f},
          {-2, 0.6f},
          {-1.8f, -1},
          {-0.6f, -2},
          {0.9f, -1.8f},
          {1.9f, -0.7f}},
         false},
        {"three in a line", {{0, 0}, {1, 0}, {2, 0}}, false},
        {"a point on an edge", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, false},
        {"repeated point", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, false},
        {"dent", {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}, false},
        {"star", {{0, 1}, {0.59f, -0.81f}, {-0.95f, 0.31f}, {0.95f, 0.31f}, {-0.59f, -0.81f}}, false},
    };
    for (const auto& c : cases) {
        // CheckPoints returns a value when it rejects an outline, so an empty result means valid.
        EXPECT_EQ(!engine::PolygonCollider2D::CheckPoints(c.points).has_value(), c.valid) << c.name;
        auto& polygon = Object(c.name, {10.0f, 10.0f}).AddComponent<engine::PolygonCollider2D>();
        // Assigning the field directly goes around SetPoints, so the world has to reject a bad
        // outline itself.
        polygon.points = c.points;
        // A rejected outline is left out of the world rather than turned into some other shape.
        EXPECT_EQ(!physics().OverlapCircleAll({10.0f, 10.0f}, 3.0f).empty(), c.valid) << c.name;
        world.Destroy(polygon.gameObject());
        Frame();
    }
}

TEST_F(QueryTest, PolygonFollowsScaleAndFlip) {
    auto& polygon = Object("Wedge", {0.0f, 0.0f}).AddComponent<engine::PolygonCollider2D>();
    ASSERT_TRUE(polygon.SetPoints({{0, 0}, {1, 0}, {0, 1}}));
    // A refused call must leave the earlier triangle in place, which the size check and the
    // queries below rely on.
    EXPECT_FALSE(polygon.SetPoints({{0, 0}, {1, 0}}));
    EXPECT_EQ(polygon.points.size(), 3u);
    EXPECT_EQ(physics().OverlapPoint({0.2f, 0.2f}), &polygon);
    EXPECT_EQ(physics().OverlapPoint({0.6f, 0.6f}), nullptr);
    // The triangle becomes (0, 0), (-2, 0), (0, 1) and its winding is reversed. At x = -1.5 the
    // slanted edge is at y = 0.25, so 0.2 is just inside.
    polygon.transform().setLocalScale({-2.0f, 1.0f, 1.0f});
    EXPECT_EQ(physics().OverlapPoint({0.2f, 0.2f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({-1.5f, 0.2f}), &polygon);
}

} // namespace
} // namespace physics_test

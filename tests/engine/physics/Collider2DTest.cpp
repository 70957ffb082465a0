/*
 * Checks the world bounds that colliders report and the names under which physics types are
 * registered. The bounds tests build objects through the physics fixture, change transforms or
 * collider fields, and read bounds() straight afterwards with no step in between, so stale cached
 * bounds would show up. The registration test needs no world and only queries the shared
 * TypeRegistry.
 */
#include "PhysicsFixture.h"
#include "engine/core/TypeRegistry.h"

namespace physics_test {
namespace {

// One row of the bounds table: the collider and transform to set up, then the expected centre and
// extents.
struct BoundsCase {
    const char* name;
    bool circle; // else a box
    // For a circle only x is read, as the radius; y is a filler.
    glm::vec2 sizeOrRadius;
    glm::vec2 offset;
    glm::vec3 position;
    // Rotation about z.
    float degrees;
    glm::vec3 scale;
    glm::vec3 center;
    // Half sizes, measured along the world axes after rotation and scale.
    glm::vec2 extents;
};

class BoundsTest : public PhysicsFixture {};

TEST_F(BoundsTest, BoundsFollowPositionRotationAndLossyScale) {
    // Some rows worked out: an eighth turn of a unit box reaches 0.5 * cos 45 + 0.5 * sin 45 =
    // 0.7071 along each axis. Scale -2 on width 2 still gives the positive extent 2. A circle of
    // radius 0.5 under scale (1, -3) takes the larger magnitude, 0.5 * 3 = 1.5. Offsets are scaled
    // and turned along with the object.
    const BoundsCase cases[] = {
        {"unit box", false, {1, 1}, {0, 0}, {1, 2, 0}, 0, {1, 1, 1}, {1, 2, 0}, {0.5f, 0.5f}},
        {"scaled box", false, {2, 1}, {0, 0}, {0, 0, 0}, 0, {2, 3, 1}, {0, 0, 0}, {2.0f, 1.5f}},
        {"negative scale", false, {2, 1}, {0, 0}, {0, 0, 0}, 0, {-2, 1, 1}, {0, 0, 0}, {2.0f, 0.5f}},
        {"quarter turn", false, {2, 1}, {0, 0}, {0, 0, 0}, 90, {1, 1, 1}, {0, 0, 0}, {0.5f, 1.0f}},
        {"eighth turn", false, {1, 1}, {0, 0}, {0, 0, 0}, 45, {1, 1, 1}, {0, 0, 0}, {0.7071f, 0.7071f}},
        {"offset turned", false, {1, 1}, {1, 0}, {0, 0, 0}, 90, {1, 1, 1}, {0, 1, 0}, {0.5f, 0.5f}},
        {"offset scaled", false, {1, 1}, {1, 0}, {0, 0, 0}, 0, {2, 1, 1}, {2, 0, 0}, {1.0f, 0.5f}},
        {"z kept", false, {1, 1}, {0, 0}, {0, 0, 4}, 0, {1, 1, 1}, {0, 0, 4}, {0.5f, 0.5f}},
        {"circle", true, {0.5f, 0}, {0, 0}, {3, 0, 0}, 0, {1, 1, 1}, {3, 0, 0}, {0.5f, 0.5f}},
        {"circle, larger scale wins",
         true,
         {0.5f, 0},
         {0, 0},
         {0, 0, 0},
         0,
         {1, -3, 1},
         {0, 0, 0},
         {1.5f, 1.5f}},
        {"circle offset turned", true, {1, 0}, {2, 0}, {0, 0, 0}, 180, {1, 1, 1}, {-2, 0, 0}, {1.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        engine::GameObject& o = Object(c.name, {0.0f, 0.0f});
        // Replaces the position given to Object above; with no parent, these local values are also
        // the world ones.
        o.transform().SetLocal(c.position, engine::QuatFromEuler({0.0f, 0.0f, c.degrees}), c.scale);
        // Offset and bounds go through the base class, so both shapes share the checks below.
        engine::Collider2D* collider = nullptr;
        if (c.circle) {
            auto& circle = o.AddComponent<engine::CircleCollider2D>();
            circle.radius = c.sizeOrRadius.x;
            collider = &circle;
        } else {
            auto& box = o.AddComponent<engine::BoxCollider2D>();
            box.size = c.sizeOrRadius;
            collider = &box;
        }
        collider->offset = c.offset;
        const engine::Bounds b = collider->bounds();
        EXPECT_NEAR(b.center.x, c.center.x, 1e-4f) << c.name;
        EXPECT_NEAR(b.center.y, c.center.y, 1e-4f) << c.name;
        EXPECT_NEAR(b.center.z, c.center.z, 1e-4f) << c.name;
        EXPECT_NEAR(b.extents.x, c.extents.x, 1e-4f) << c.name;
        EXPECT_NEAR(b.extents.y, c.extents.y, 1e-4f) << c.name;
        // Removes the object so that one row's collider is gone before the next is made.
        world.Destroy(o);
    }
}

TEST_F(BoundsTest, ChildFollowsParentAndBoundsUpdateAfterMoves) {
    auto& parent = Object("Parent", {1.0f, 1.0f});
    parent.transform().SetLocal({1, 1, 0}, engine::QuatFromEuler({0, 0, 90}), {2, 2, 1});
    auto& child = Box("Child", {0.0f, 0.0f}, {1.0f, 0.5f}, &parent);
    child.transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    engine::Bounds b = child.bounds();
    // Local x of the parent points up the world after the quarter turn.
    EXPECT_NEAR(b.center.x, 1.0f, 1e-4f);
    // Child offset 1 times parent scale 2 is 2, turned to point up: 1 + 2 = 3. The height extent
    // is the child's width, 1 * 2 / 2 = 1.
    EXPECT_NEAR(b.center.y, 3.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-4f);

    parent.transform().setLocalScale({1, 1, 1});
    b = child.bounds();
    // With the parent's scale back at 1 the child sits at 1 + 1 = 2, though the child itself was
    // not touched.
    EXPECT_NEAR(b.center.y, 2.0f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-4f);
    // Bounds of a disabled collider are still known (the game measures closed doors with them).
    child.setEnabled(false);
    // Resized while disabled: the new width 4 runs along world y, so the extent there becomes 2.
    child.size = {4.0f, 0.5f};
    EXPECT_NEAR(child.bounds().extents.y, 2.0f, 1e-4f);
}

// Scene files name these fields; a rename would silently drop scene data.
TEST(PhysicsReflection, SceneFieldsAreRegisteredByTheirNames) {
    const std::pair<const char*, std::vector<const char*>> types[] = {
        {"BoxCollider2D", {"isTrigger", "offset", "size"}},
        {"CircleCollider2D", {"isTrigger", "offset", "radius"}},
        {"PolygonCollider2D", {"isTrigger", "offset", "points"}},
        {"Rigidbody2D",
         {"bodyType", "constraints", "gravityScale", "velocity", "angularVelocity", "angularDrag"}},
    };
    for (const auto& [name, fields] : types) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(name);
        // Must stop the test on failure, since type is dereferenced next.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->create) << name;
        for (const char* f : fields) {
            EXPECT_NE(type->FindField(f), nullptr) << name << "." << f;
        }
    }
    const engine::TypeInfo* abstract = engine::TypeRegistry::Instance().Find("Collider2D");
    ASSERT_NE(abstract, nullptr);
    // The base type can be looked up by name but has no factory, so it cannot be created from one.
    EXPECT_FALSE(abstract->create);
}

} // namespace
} // namespace physics_test

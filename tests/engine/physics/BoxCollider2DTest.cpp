/*
 * Checks that FitToSprite copies a sprite's size and turns its pivot into an offset, and reports
 * failure without one.
 */
#include "engine/physics/BoxCollider2D.h"

#include "PhysicsFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace physics_test {
namespace {

class BoxCollider2DTest : public PhysicsFixture {};

TEST_F(BoxCollider2DTest, BoxFitsTheSpriteItIsAddedTo) {
    auto& o = Object("Dress", {0.0f, 0.0f});
    auto& picture = o.AddComponent<engine::SpriteRenderer>();
    picture.drawMode = engine::SpriteDrawMode::Sliced;
    picture.size = {2.0f, 1.0f};
    picture.pivot = {0.5f, 0.0f};
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(box.FitToSprite());
    EXPECT_EQ(box.size, glm::vec2(2.0f, 1.0f));
    EXPECT_EQ(box.offset, glm::vec2(0.0f, 0.5f));
    // The fitted box spans x -1 to 1 and y 0 to 1; an unfitted unit box would miss this point.
    EXPECT_EQ(physics().OverlapPoint({0.9f, 0.9f}), &box);

    auto& bare = Object("Bare", {5.0f, 0.0f}).AddComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(bare.FitToSprite());
    // A failed fit leaves the default size.
    EXPECT_EQ(bare.size, glm::vec2(1.0f, 1.0f));
}

} // namespace
} // namespace physics_test

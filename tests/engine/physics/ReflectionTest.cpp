/*
 * Reaches the physics components the way scene loading does: finds a type by name in the registry,
 * creates the component through it and sets fields from JSON values. It also checks that a box
 * collider can take its size and offset from a sprite renderer on the same object. Find() returns
 * null for an unknown name, so each result is asserted before it is used.
 */
#include "engine/core/Reflection.h"

#include "PhysicsFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace physics_test {
namespace {

// Resolves no references and loads no assets, which is enough for fields that hold plain numbers.
// Errors are dropped, so a failed set shows only in its return value.
class NullReader final : public engine::ReadContext {
public:
    engine::Object* ResolveReference(const nlohmann::json&, bool, bool (*)(const engine::Object*)) override {
        return nullptr;
    }
    std::shared_ptr<const engine::Asset> LoadAsset(std::type_index, const std::string&) override {
        return nullptr;
    }
    void Error(const std::string&) override {}
};

class PhysicsReflectionTest : public PhysicsFixture {};

// Scene files name these fields; a rename would silently drop scene data.
TEST_F(PhysicsReflectionTest, SceneFieldsAreRegisteredByTheirNames) {
    const std::pair<const char*, std::vector<const char*>> types[] = {
        {"BoxCollider2D", {"isTrigger", "offset", "size"}},
        {"CircleCollider2D", {"isTrigger", "offset", "radius"}},
        {"PolygonCollider2D", {"isTrigger", "offset", "points"}},
        {"Rigidbody2D",
         {"bodyType", "constraints", "gravityScale", "velocity", "angularVelocity", "angularDrag"}},
    };
    for (const auto& [name, fields] : types) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->create) << name;
        for (const char* f : fields) {
            EXPECT_NE(type->FindField(f), nullptr) << name << "." << f;
        }
    }
    const engine::TypeInfo* abstract = engine::TypeRegistry::Instance().Find("Collider2D");
    ASSERT_NE(abstract, nullptr);
    // The abstract base is registered but has no creator, so a scene cannot add a bare Collider2D.
    EXPECT_FALSE(abstract->create);
}

TEST_F(PhysicsReflectionTest, ValuesFromSceneDataTakeEffect) {
    auto& o = Object("Jar opening", {0.0f, 0.0f});
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("Rigidbody2D");
    ASSERT_NE(type, nullptr);
    auto* body = dynamic_cast<engine::Rigidbody2D*>(o.AddComponent(*type));
    ASSERT_NE(body, nullptr);
    NullReader reader;
    // Scene data stores enums as numbers: 7 must arrive as FreezeAll and 1 as a kinematic body.
    // Renumbering either enum would change the meaning of existing scenes.
    ASSERT_TRUE(type->FindField("constraints")->set(*body, 7, reader));
    ASSERT_TRUE(type->FindField("bodyType")->set(*body, 1, reader));
    EXPECT_TRUE(engine::HasConstraint(body->constraints, engine::RigidbodyConstraints2D::FreezeAll));
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(PhysicsReflectionTest, BoxFitsTheSpriteItIsAddedTo) {
    auto& o = Object("Dress", {0.0f, 0.0f});
    auto& picture = o.AddComponent<engine::SpriteRenderer>();
    picture.drawMode = engine::SpriteDrawMode::Sliced;
    picture.size = {2.0f, 1.0f};
    // The pivot is at the middle of the bottom edge, so the picture's centre lies half its height
    // above the object: (0.5 - 0) * 1 = 0.5, the offset expected below.
    picture.pivot = {0.5f, 0.0f};
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(box.FitToSprite());
    EXPECT_EQ(box.size, glm::vec2(2.0f, 1.0f));
    EXPECT_EQ(box.offset, glm::vec2(0.0f, 0.5f));
    // The fitted box covers x from -1 to 1 and y from 0 to 1. The default 1 x 1 box around the
    // origin would miss this point.
    EXPECT_EQ(physics().OverlapPoint({0.9f, 0.9f}), &box);

    auto& bare = Object("Bare", {5.0f, 0.0f}).AddComponent<engine::BoxCollider2D>();
    // Without a renderer there is nothing to fit: the call reports false and the default size
    // stays.
    EXPECT_FALSE(bare.FitToSprite());
    EXPECT_EQ(bare.size, glm::vec2(1.0f, 1.0f));
}

} // namespace
} // namespace physics_test

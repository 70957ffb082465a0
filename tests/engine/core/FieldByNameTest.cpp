/*
 * Reads and writes component fields by their registered names, without the caller knowing which
 * component type holds the field. Two small component types are registered with reflection, put on
 * an object and then reached only through the two functions under test. Reads give JSON or nothing
 * at all; writes tell by their result whether the value was taken.
 */
#include "engine/core/FieldByName.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

// Two kinds of component that know nothing of each other, one with the shared flag.
class FlagHolder : public engine::Behaviour {
public:
    bool hasLiquid = false;
    engine::Handle<engine::GameObject> target;
};
class Plain : public engine::Behaviour {
public:
    int count = 3;
};
// The initialiser runs before main, so both types are registered by the time a test looks up a
// field. The bool exists only to give the lambda something to initialise.
const bool registered = [] {
    engine::RegisterType<FlagHolder, engine::Behaviour>("FieldByNameFlagHolder", [](auto& t) {
        t.field("hasLiquid", &FlagHolder::hasLiquid);
        t.field("target", &FlagHolder::target);
    });
    engine::RegisterType<Plain, engine::Behaviour>("FieldByNamePlain",
                                                   [](auto& t) { t.field("count", &Plain::count); });
    return true;
}();

using FieldByNameTest = support::WorldFixture;

TEST_F(FieldByNameTest, ReadsAndWritesTheFirstComponentThatHasTheField) {
    engine::GameObject& glass = world().CreateObject("glass");
    // Added first on purpose: the search for hasLiquid has to pass over a component that lacks it.
    glass.AddComponent<Plain>();
    FlagHolder& holder = glass.AddComponent<FlagHolder>();

    EXPECT_EQ(engine::ReadFieldByName(glass, "hasLiquid"), nlohmann::json(false));
    EXPECT_TRUE(engine::WriteFieldByName(glass, "hasLiquid", true));
    EXPECT_TRUE(holder.hasLiquid);
    EXPECT_EQ(engine::ReadFieldByName(glass, "count"), nlohmann::json(3));
}

TEST_F(FieldByNameTest, NoSuchFieldOrAValueThatDoesNotFitChangesNothing) {
    engine::GameObject& glass = world().CreateObject("glass");
    FlagHolder& holder = glass.AddComponent<FlagHolder>();

    EXPECT_EQ(engine::ReadFieldByName(glass, "isFull"), std::nullopt);
    EXPECT_FALSE(engine::WriteFieldByName(glass, "isFull", true));
    EXPECT_FALSE(engine::WriteFieldByName(glass, "hasLiquid", "yes"));
    EXPECT_FALSE(holder.hasLiquid);
}

TEST_F(FieldByNameTest, ReferencesReadAsNothingAndCannotBeWritten) {
    engine::GameObject& glass = world().CreateObject("glass");
    engine::GameObject& other = world().CreateObject("other");
    FlagHolder& holder = glass.AddComponent<FlagHolder>();
    holder.target = &other;

    // JSON null means that the field exists but holds a reference, unlike nullopt, which means
    // there is no such field.
    EXPECT_EQ(engine::ReadFieldByName(glass, "target"), nlohmann::json(nullptr));
    EXPECT_FALSE(engine::WriteFieldByName(glass, "target", "/other"));
    EXPECT_EQ(holder.target.get(), &other);
}

} // namespace

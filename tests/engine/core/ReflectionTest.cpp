/*
 * Checks that a component can expose the members of a plain struct it contains as if they were its
 * own. One registration maps names to fields and operations of the struct, and the tests then go
 * through those names by three routes: reading and writing by name, calling by name, and loading a
 * scene and copying its object. Each result is compared with the struct's real members, so a name
 * bound to the wrong member shows up.
 */
#include "engine/core/Reflection.h"

#include "engine/core/CallOperation.h"
#include "engine/core/FieldByName.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

// A part two kinds of component could be made of: settings, state and operations of its own.
struct Counter {
    int step = 1;
    int total = 0;
    engine::Handle<engine::GameObject> target;
    void Add() { total += step; }
    void AddTimes(int n) { total += step * n; }
};

class CountingBehaviour : public engine::Behaviour {
public:
    std::string label = "counting";
    Counter counter;
};

// The registration runs as the initialiser of this constant, before the tests do. The string is
// the type name, and the scene text further down has to spell it the same way.
const bool registered =
    engine::RegisterType<CountingBehaviour, engine::Behaviour>("ReflectionCountingBehaviour", [](auto& t) {
        t.field("label", &CountingBehaviour::label);
        // The two member pointers are followed in turn: the first picks the part inside the
        // component, the second the field inside the part. "step" thus leads to `c.counter.step`,
        // and callers never mention `counter`.
        t.field("step", &CountingBehaviour::counter, &Counter::step);
        t.field("total", &CountingBehaviour::counter, &Counter::total);
        t.field("target", &CountingBehaviour::counter, &Counter::target);
        t.op("Add", &CountingBehaviour::counter, &Counter::Add);
        t.op("AddTimes", &CountingBehaviour::counter, &Counter::AddTimes);
    });

using ReflectionTest = support::WorldFixture;

TEST_F(ReflectionTest, APartsFieldsAreReadAndWrittenAsTheComponentsOwn) {
    engine::GameObject& object = world().CreateObject("Counter");
    CountingBehaviour& c = object.AddComponent<CountingBehaviour>();
    c.counter.total = 4;

    EXPECT_EQ(engine::ReadFieldByName(object, "total"), nlohmann::json(4));
    EXPECT_TRUE(engine::WriteFieldByName(object, "step", 3));
    EXPECT_EQ(c.counter.step, 3);
    // A string does not fit an int field: the write answers false and the 3 from before stays.
    EXPECT_FALSE(engine::WriteFieldByName(object, "step", "three"));
    EXPECT_EQ(c.counter.step, 3);
}

TEST_F(ReflectionTest, APartsOperationsAreCalledByNameWithTheirArgument) {
    engine::GameObject& object = world().CreateObject("Counter");
    CountingBehaviour& c = object.AddComponent<CountingBehaviour>();
    c.counter.step = 2;

    EXPECT_TRUE(engine::CallOperation(c, "Add"));
    EXPECT_TRUE(engine::CallOperation(c, "AddTimes", engine::OperationArgument(3)));
    // With step 2, Add brings 2 and AddTimes(3) brings 2 * 3 = 6, on a total that began at 0.
    EXPECT_EQ(c.counter.total, 2 + 6);
}

// A scene file sets a part's references like any other; a copy takes the part's values along and
// points a reference inside the copy at the copy's own object.
TEST_F(ReflectionTest, ScenesAndCopiesSetAPartsFieldsReferencesIncluded) {
    std::string error;
    ASSERT_TRUE(engine::SceneFiles::LoadFromString(world(), "Parts", R"({ "scene": "Parts", "objects": [
        { "name": "Counter", "components": [ { "type": "ReflectionCountingBehaviour",
            "fields": { "step": 5, "target": "./Pointer" } } ],
          "children": [ { "name": "Pointer" } ] } ] })",
                                                   error))
        << error;
    engine::GameObject* original = world().Find("Counter");
    ASSERT_NE(original, nullptr);
    auto* c = original->GetComponent<CountingBehaviour>();
    EXPECT_EQ(c->counter.step, 5);
    // "./Pointer" is resolved from the object that holds the component, so it finds the child of
    // Counter.
    EXPECT_EQ(c->counter.target.get(), original->Find("Pointer"));

    engine::GameObject& copy = world().Instantiate(*original);
    auto* copied = copy.GetComponent<CountingBehaviour>();
    EXPECT_EQ(copied->counter.step, 5);
    EXPECT_EQ(copied->counter.target.get(), copy.Find("Pointer"));
}

} // namespace

/*
 * Checks lookups by name, path, tag and component type against one small tree that the fixture
 * builds for each test. The tree has an inactive branch, a disabled component and a kept-alive
 * object, so each search shows what it skips and in which order it walks. Searches go depth first,
 * scene objects before kept-alive ones, and leave out inactive objects unless asked; a disabled
 * component still counts.
 */
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using support::Probe;

// Room
//   Table (tag Ground)   Probe "table"
//     Cup               Probe "cup"
//   Shelf (inactive)     Probe "shelf"
//     Vase (tag Ground)  Probe "vase"
//   Lamp                 SpriteRenderer, Probe "lamp" (disabled)
// Kept (kept alive)     Probe "kept"
class FindTest : public support::WorldFixture {
protected:
    FindTest() {
        room = &Make("Room");
        table = &Make("Table", room);
        table->setTag("Ground");
        cup = &Make("Cup", table);
        shelf = &Make("Shelf", room);
        vase = &Make("Vase", shelf);
        vase->setTag("Ground");
        lamp = &Make("Lamp", room);
        for (const auto& [o, label] : std::initializer_list<std::pair<engine::GameObject*, const char*>>{
                 {table, "table"}, {cup, "cup"}, {shelf, "shelf"}, {vase, "vase"}, {lamp, "lamp"}}) {
            o->AddComponent<Probe>().label = label;
        }
        lamp->AddComponent<engine::SpriteRenderer>();
        lamp->GetComponent<Probe>()->setEnabled(false);
        // Only Shelf itself is switched off. Vase stays active in its own right but counts as
        // inactive through its parent.
        shelf->SetActive(false);
        kept = &Make("Kept");
        kept->AddComponent<Probe>().label = "kept";
        world().DontDestroyOnLoad(*kept);
    }

    // Comparing labels instead of pointers checks the order as well and makes a failed test
    // readable.
    static std::vector<std::string> Labels(const std::vector<Probe*>& probes) {
        std::vector<std::string> out;
        for (Probe* p : probes) {
            out.push_back(p->label);
        }
        return out;
    }

    // The world owns these objects; the pointers are plain and do not turn null when an object is
    // destroyed.
    engine::GameObject *room, *table, *cup, *shelf, *vase, *lamp, *kept;
};

TEST_F(FindTest, ByNameAndPath) {
    EXPECT_EQ(world().Find("Cup"), cup);
    EXPECT_EQ(world().Find("/Room/Table/Cup"), cup);
    EXPECT_EQ(world().Find("/Table"), nullptr) << "a path starts at a top-level object";
    EXPECT_EQ(world().Find("Vase"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(world().Find("/Room/Shelf/Vase"), nullptr);
    EXPECT_EQ(world().FindIncludingInactive("/Room/Shelf/Vase"), vase);
    EXPECT_EQ(world().FindIncludingInactive("Vase"), vase);
    EXPECT_EQ(world().Find("Kept"), kept);
    // A path without a leading slash starts below the object it is called on, so Room itself is
    // not part of it.
    EXPECT_EQ(room->Find("Table/Cup"), cup);
    EXPECT_EQ(room->Find("Cup"), cup) << "a name is searched below, direct children first";
    EXPECT_EQ(room->Find("Table/Nothing"), nullptr);
    world().Destroy(*cup);
    EXPECT_EQ(world().Find("Cup"), nullptr) << "destroyed objects are gone at once";
}

TEST_F(FindTest, ByTag) {
    // Vase carries the tag too, but lies under the inactive shelf and is passed over.
    EXPECT_EQ(world().FindWithTag("Ground"), table);
    EXPECT_EQ(world().FindGameObjectsWithTag("Ground"), std::vector<engine::GameObject*>{table});
    // Activating Shelf is enough to bring Vase back into the results, after Table as in the tree.
    shelf->SetActive(true);
    EXPECT_EQ(world().FindGameObjectsWithTag("Ground"), (std::vector<engine::GameObject*>{table, vase}));
    EXPECT_EQ(world().FindWithTag("Nothing"), nullptr);
}

TEST_F(FindTest, ByTypeDepthFirstSceneBeforeKeptAlive) {
    // Lamp is listed although its probe is disabled, and Kept comes last because it is no longer
    // part of the scene.
    EXPECT_EQ(Labels(world().FindObjectsOfType<Probe>()),
              (std::vector<std::string>{"table", "cup", "lamp", "kept"}));
    EXPECT_EQ(Labels(world().FindObjectsOfType<Probe>(true)),
              (std::vector<std::string>{"table", "cup", "shelf", "vase", "lamp", "kept"}));
    EXPECT_EQ(world().FindObjectOfType<engine::SpriteRenderer>(),
              lamp->GetComponent<engine::SpriteRenderer>());
    EXPECT_EQ(world().FindObjectOfType<Probe>()->label, "table");
}

TEST_F(FindTest, ComponentsInChildrenSelfFirstDepthFirst) {
    EXPECT_EQ(Labels(room->GetComponentsInChildren<Probe>()),
              (std::vector<std::string>{"table", "cup", "lamp"}))
        << "disabled components count; inactive objects do not";
    EXPECT_EQ(Labels(room->GetComponentsInChildren<Probe>(true)),
              (std::vector<std::string>{"table", "cup", "shelf", "vase", "lamp"}));
    EXPECT_EQ(table->GetComponentInChildren<Probe>()->label, "table") << "the object itself first";
    // The starting object gets no exception: an inactive Shelf is not searched unless inactive
    // objects are asked for.
    EXPECT_EQ(shelf->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(shelf->GetComponentInChildren<Probe>(true)->label, "shelf");
    // The search upwards also starts with the object itself, so it gives Cup's own probe and not
    // Table's.
    EXPECT_EQ(cup->GetComponentInParent<Probe>()->label, "cup");
    // The only renderer is on Lamp, which is beside Table and not above Cup.
    EXPECT_EQ(cup->GetComponentInParent<engine::SpriteRenderer>(), nullptr);
    // The two are the probe and the sprite renderer, matched through their common base type.
    EXPECT_EQ(lamp->GetComponents<engine::Behaviour>().size(), 2u) << "a renderer is a behaviour too";
}

// The visit without a list goes the same way, inactive objects skipped unless asked for.
TEST_F(FindTest, EachComponentInChildrenInTheSameOrder) {
    // Both settings are compared with the list version: three labels without inactive objects,
    // five with them.
    for (const bool includeInactive : {false, true}) {
        std::vector<std::string> visited;
        room->ForEachComponentInChildren<Probe>(includeInactive,
                                                [&](Probe& p) { visited.push_back(p.label); });
        EXPECT_EQ(visited, Labels(room->GetComponentsInChildren<Probe>(includeInactive))) << includeInactive;
    }
}

} // namespace

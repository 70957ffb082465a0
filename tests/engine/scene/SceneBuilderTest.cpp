/*
 * Takes one valid scene that uses components, references, a prefab and an override, and loads it
 * again and again with a single value swapped for another kind. A swap may still load, but a
 * failure has to name the file and leave the scene that was there before. That scene is Keep, so
 * it is loaded before the first swap and again after each swap that succeeds.
 */
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Every value of a valid scene replaced, one at a time, by a value of every other kind: each load
// either succeeds or fails with a message naming the file, and never crashes or leaves the previous
// scene half replaced.
class SceneFileRobustness : public support::WorldFixture {};

// Lists a value ahead of its children, so the first pointer is the empty one that stands for the
// whole document.
void CollectPointers(const nlohmann::json& j, const nlohmann::json::json_pointer& at,
                     std::vector<nlohmann::json::json_pointer>& out) {
    out.push_back(at);
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            CollectPointers(value, at / key, out);
        }
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            CollectPointers(j[i], at / i, out);
        }
    }
}

TEST_F(SceneFileRobustness, EveryValueReplacedByEveryOtherKindLoadsOrFailsCleanly) {
    WriteSvg("art/a.svg");
    WriteAsset("prefabs/P.json", R"({ "name": "P", "children": [ { "name": "Kid" } ] })");
    engine::SceneFiles::Install(world());
    const auto valid = nlohmann::json::parse(R"({ "scene": "Fuzz", "objects": [
        { "name": "A", "id": "a", "tag": "T", "layer": "Default", "active": true, "position": [1, 2, 3],
          "rotation": [0, 0, 10], "scale": [1, 1],
          "components": [ { "type": "SpriteRenderer", "enabled": true, "fields": { "sprite": "art/a.svg", "sortingOrder": 2 } },
                          { "type": "TestProbe", "fields": { "target": "./B", "other": "#a", "targets": ["/A", "../A"],
                                                             "mode": "Slow", "count": 3 } } ],
          "children": [ { "name": "B" } ] },
        { "prefab": "P", "name": "Copy", "overrides": { "Kid": { "active": false } } } ] })");
    std::string error;
    // If the unchanged scene did not load, the failures counted below would prove nothing.
    ASSERT_TRUE(engine::SceneFiles::LoadFromString(world(), "Fuzz", valid.dump(), error)) << error;
    ASSERT_TRUE(engine::SceneFiles::LoadFromString(
        world(), "Keep", R"({ "scene": "Keep", "objects": [ { "name": "Keeper" } ] })", error));

    std::vector<nlohmann::json::json_pointer> pointers;
    CollectPointers(valid, nlohmann::json::json_pointer(), pointers);
    const nlohmann::json replacements[] = {
        nullptr, 1.5, -7, "x", "/", "#", nlohmann::json::array(), nlohmann::json::object(), true};
    int failures = 0;
    for (const auto& pointer : pointers) {
        for (const auto& replacement : replacements) {
            nlohmann::json mutated = valid;
            if (pointer.empty()) {
                mutated = replacement;
            } else {
                mutated[pointer] = replacement;
            }
            // Putting true in place of "active": true changes nothing, so that pair is not a
            // mutation.
            if (mutated == valid) {
                continue;
            }
            if (engine::SceneFiles::LoadFromString(world(), "Fuzz", mutated.dump(), error)) {
                // The mutated scene has replaced Keep; put it back, or the checks after the next
                // failure would find Fuzz.
                ASSERT_TRUE(engine::SceneFiles::LoadFromString(
                    world(), "Keep", R"({ "scene": "Keep", "objects": [ { "name": "Keeper" } ] })", error));
                continue;
            }
            ++failures;
            EXPECT_NE(error.find("scenes/Fuzz.json"), std::string::npos)
                << pointer.to_string() << " = " << replacement;
            EXPECT_EQ(world().scenes().activeSceneName(), "Keep");
            // Keep has a single root, so a second one would be left over from the failed load.
            ASSERT_EQ(world().sceneRoots().size(), 1u) << pointer.to_string() << " = " << replacement;
        }
    }
    // Asks for more than one rejection per value on average, out of nine replacements tried.
    EXPECT_GT(failures, static_cast<int>(pointers.size())) << "most replacements must be rejected";
    Step();
}

} // namespace

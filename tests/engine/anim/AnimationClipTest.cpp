/*
 * Gives AnimationClip::FromJson texts that are valid JSON but not valid clips, and expects each to
 * be refused with a reason in the error string.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Assets.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
namespace {

TEST(AnimationClipTest, MalformedClipsAreRejectedWithAReason) {
    World world;
    // Apart from the first, which is no object at all, the texts are near misses: an unknown
    // property, an empty key list, or an event at 2 in a clip of length 1.
    const char* cases[] = {
        R"([1, 2])",
        R"({"name": "a"})",
        R"({"length": -1})",
        R"({"length": 1, "loop": 1})",
        R"({"length": 1, "tracks": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]})",
        R"({"length": 1, "tracks": [{"property": "position", "keys": []}]})",
        R"({"length": 1, "tracks": [{"property": "position", "keys": [{"time": 0, "value": 3}]}]})",
        R"({"length": 1, "tracks": [{"property": "active", "keys": [{"time": 0, "value": 1}]}]})",
        R"({"length": 1, "tracks": [{"property": "sprite", "keys": [{"time": 0, "value": "art/missing.svg"}]}]})",
        R"({"length": 1, "events": [{"time": 2, "function": "Tick"}]})",
        R"({"length": 1, "events": [{"time": 0.5}]})",
        R"({"length": 1, "events": [{"time": 0.5, "function": "Count", "int": "seven"}]})",
    };
    for (const char* text : cases) {
        // Made anew for each text, so a reason left by an earlier case cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(
            AnimationClip::FromJson(nlohmann::json::parse(text), "clip", &world.service<Assets>(), error))
            << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

} // namespace
} // namespace engine

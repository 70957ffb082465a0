#pragma once

#include "engine/core/Asset.h"
#include "engine/core/OperationArgument.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Assets;

// What a track drives on the object at its path.
enum class AnimatedProperty {
    Position = 0, // local position
    Rotation = 1, // local rotation, Euler degrees interpolated per axis (0 -> 360 is a full turn)
    Scale = 2,    // local scale
    Color = 3,    // colour of the object's SpriteRenderer, else its SkinnedSpriteMesh
    Alpha = 4,    // alpha only, same renderer
    Sprite = 5,   // sprite of the same renderer; stepped
    Active = 6,   // the object's own active flag; stepped
};

struct AnimationKey {
    float time = 0.0f;
    glm::vec4 value{0.0f};                // numeric properties; Active: x != 0
    std::shared_ptr<const Sprite> sprite; // Sprite tracks (null hides nothing, it clears the sprite)
};

struct AnimationTrack {
    std::string path; // below the animated object: "" is the object itself, "Arm/Hand" a descendant
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimationKey> keys; // sorted by time

    // Linear between keys, held before the first and after the last.
    glm::vec4 Sample(float time) const;
    // The last key at or before `time` (the first key before it starts), for stepped properties.
    const AnimationKey& StepKey(float time) const;
};

// A call of an operation by name on the animated object's components at a time of the clip.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    OperationArgument argument; // int, float, string or nothing
};

// An animation clip asset (assets/animations/*.json; format in engine/anim/README.md). Immutable
// once loaded; animators share it.
struct AnimationClip final : Asset {
    std::string name; // the animator state that plays it
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // sorted by time

    // Parses the JSON form. Sprite keys are loaded through `assets` (required when a sprite track is
    // present). `fallbackName` names a clip without "name" (the file's stem). Null and `error` set on
    // a malformed clip.
    [[nodiscard]] static std::shared_ptr<AnimationClip>
    FromJson(const nlohmann::json& json, const std::string& fallbackName, Assets* assets, std::string& error);
};

} // namespace engine

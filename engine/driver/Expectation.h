#pragma once

#include "engine/driver/ScriptCommand.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class World;

// What `expect PATH FIELD OP VALUE` reads and how it compares.
//
// FIELD on an object is a key of its dump entry (activeSelf, position, parent, sortingLayer, minOrder,
// ...), optionally followed by parts (position.x, localScale.y: x y z w, or r g b a, or an index), or
// "exists" (true or false; the only field of a missing object), or Type.field for a reflected field of
// its first component of that type or a subtype (Interactable.isAllowToDrag), which also reads the
// type's run-time state (AudioSource.isPlaying).
//
// With PATH "-", FIELD is a value of the run: scene, timeScale, camera.orthographicSize,
// camera.position.x, or prefs.KEY (KEY may hold spaces and dots; a missing key reads 0, as in the
// game).
//
// Numbers compare as numbers (1 == 1.0); ~= allows 0.01 on each number (lists element by element);
// < <= > >= need numbers; == and != compare anything else exactly.
class Expectation {
public:
    // nullopt with `error` when the field does not exist.
    [[nodiscard]] static std::optional<nlohmann::json>
    ObjectField(const GameObject* object, std::string_view field, std::string& error);
    [[nodiscard]] static std::optional<nlohmann::json> RunField(World& world, std::string_view field,
                                                                std::string& error);
    [[nodiscard]] static bool Holds(const nlohmann::json& actual, CompareOp op,
                                    const nlohmann::json& expected);

    // The whole check; nullopt when it holds, else the message for stderr (path, field, expected and
    // actual values).
    [[nodiscard]] static std::optional<std::string> Check(World& world, const ScriptCommand& command);
};

} // namespace engine

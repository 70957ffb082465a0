#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Component;
class GameObject;
class Object;
class World;

// The driver's two state lines, as JSON with keys in the order below:
//
//   {"scene", "timeScale", "camera": {"position", "orthographicSize"} or null, "openedLinks": [...],
//    "ads": {"initializeCalls", "initialized", "mediationConsent", "requestCount",
//            "requests": [{"format", "unit", "keywords", "extras"}], "showing": [unit, ...] by name} or null,
//    "objects": [...]}
//   {"prefs": {KEY: value, ...}}
//
// Each object: path, name, tag, layer (physics layer name), activeSelf, activeInHierarchy, position
// (world), localScale, parent (path or null), sortingLayer (first renderer found depth-first in the
// subtree, or null), minOrder and maxOrder (over every renderer in the subtree, inactive included;
// null when none) and components [{type, enabled, fields, state?}]. A reference field holds the
// object's path, a component reference "path#Type", or null. Floats are written in their shortest
// form (0.1, not 0.10000000149).
class StateDump {
public:
    // Every object of the scene and the kept-alive ones, or `below` and its subtree; inactive too.
    [[nodiscard]] static nlohmann::ordered_json Scene(World& world, const GameObject* below = nullptr);
    // The run-wide values (scene, timeScale, camera, openedLinks: the links the game opened so far,
    // which a headless run records instead of opening; ads: what the advertising SDK was asked, null
    // when the run has none) without the objects.
    [[nodiscard]] static nlohmann::ordered_json Header(World& world);
    [[nodiscard]] static nlohmann::ordered_json ObjectEntry(const GameObject& object);
    [[nodiscard]] static nlohmann::ordered_json ComponentEntry(const Component& component);
    [[nodiscard]] static nlohmann::ordered_json Prefs(World& world);

    // "Type" of a component: its reflected name, else its C++ name.
    [[nodiscard]] static std::string TypeName(const Component& component);
    // A reference as the dump writes it: "path", "path#Type", or null.
    [[nodiscard]] static nlohmann::json Reference(const Object* target);
    // Floats that came from `float` fields written shortest; other numbers untouched.
    static void Tidy(nlohmann::ordered_json& value);
};

} // namespace engine

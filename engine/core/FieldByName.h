#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

class GameObject;

// A plain field (a flag, a number, a string: no object reference, no asset) of the first component on
// `object` whose type has a field of that name, read or written by name. For a game class that shares
// a flag with a class it does not otherwise know. nullopt / false when no component has the field (or,
// for a write, when the value does not fit it).
[[nodiscard]] std::optional<nlohmann::json> ReadFieldByName(const GameObject& object, std::string_view field);
bool WriteFieldByName(GameObject& object, std::string_view field, const nlohmann::json& value);

} // namespace engine

#pragma once

#include "engine/nrbf/Result.h"
#include "game/persistence/MyLevelData.h"

#include <nlohmann/json.hpp>

namespace roomstate {

// JSON form of a room record, members in stream order. Floats that JSON cannot hold are the strings
// "NaN", "Infinity" and "-Infinity" (a NaN's payload is not kept).
[[nodiscard]] nlohmann::ordered_json ToJson(const game::MyLevelData& data);
[[nodiscard]] engine::nrbf::Result<game::MyLevelData> FromJson(const nlohmann::json& json);
// One member a line, so a diff of two dumps shows which member changed.
[[nodiscard]] std::string Print(const nlohmann::ordered_json& json);

} // namespace roomstate

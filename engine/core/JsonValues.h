#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Color;

// A number a float holds: finite and within float's range (converting a larger one is undefined).
// Files are read with it, so 1e300 where a float goes is an error and not a crash.
[[nodiscard]] bool IsFloat(const nlohmann::json& j);
// A whole number from `min` to `max` (an integer of the file that a narrower type would wrap).
[[nodiscard]] bool IsWholeNumberIn(const nlohmann::json& j, long long min, long long max);

// The one reader of number lists in scene, prefab and clip files ([x, y], [x, y, z], [r, g, b, a]).
// Reads an array of `min` to `max` numbers into out[0], out[1], ...; entries past the array's length
// keep their values (a missing z stays as it was). False, with `out` untouched, for anything else,
// a number no float holds included.
[[nodiscard]] bool ReadFloats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max);

// A colour: [r, g, b] or [r, g, b, a] in 0..1 (alpha 1 when missing), or "#rrggbb" / "#rrggbbaa".
// False, with `out` untouched, for anything else.
[[nodiscard]] bool ReadColor(const nlohmann::json& j, Color& out);

} // namespace engine

/*
 * Checks JSON values before converting them, so that a bad one yields false instead of an
 * exception or an undefined conversion. ReadColor handles the string form itself and leaves arrays
 * to ReadFloats, which asks IsFloat about each entry. Outputs are written only once the whole
 * input has passed.
 */
#include "engine/core/JsonValues.h"

#include "engine/core/Color.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

bool IsFloat(const nlohmann::json& j) {
    if (!j.is_number()) {
        return false;
    }
    const double v = j.get<double>();
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

bool IsWholeNumberIn(const nlohmann::json& j, long long min, long long max) {
    // Compared as unsigned, because a value above long long's range would turn negative in the
    // signed read below.
    if (j.is_number_unsigned()) {
        return max >= 0 && j.get<unsigned long long>() <= static_cast<unsigned long long>(max);
    }
    if (!j.is_number_integer()) {
        return false;
    }
    const long long v = j.get<long long>();
    return v >= min && v <= max;
}

bool ReadFloats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max) {
    if (!j.is_array() || j.size() < min || j.size() > max) {
        return false;
    }
    // A separate pass before the writes, so [1, 2, "x"] leaves out[0] and out[1] as they were.
    for (const auto& e : j) {
        if (!IsFloat(e)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        out[i] = j[i].get<float>();
    }
    return true;
}

bool ReadColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // strtoul reports no bad digits here, so they are refused first. "#ff8000" gives 1,
        // 128/255, 0 and alpha 1.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            return false;
        }
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::strtoul(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return true;
    }
    float v[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (!ReadFloats(j, v, 3, 4)) {
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

} // namespace engine

#pragma once

#include <cctype>
#include <string>

namespace support {

// The name GoogleTest gives a case of a parameterised test from the case's `name` field, with every
// character that may not stand in a test name made '_' ("a small wobble" -> "a_small_wobble").
inline constexpr auto CaseName = [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
};

} // namespace support

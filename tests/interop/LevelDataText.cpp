/*
 * Turns a level record into text with its members in a fixed order, so that two records can be
 * compared as strings or passed to the .NET peer. ToText sends each array through line with a
 * formatter for its element type, while the single CameraX is written without a count.
 */
#include "LevelDataText.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace interop {

namespace {

// Copying the raw bits keeps -0.0f (80000000) apart from 0.0f (00000000) and preserves NaN
// payloads; 1.25f becomes 3fa00000.
std::string bits(float value) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    char text[9];
    std::snprintf(text, sizeof text, "%08x", raw);
    return text;
}

// "AB" becomes =4142 and an empty string a bare "=". Reading bytes as unsigned char keeps those
// above 7f from being sign-extended.
std::string hex(const std::string& value) {
    std::string out = "=";
    char pair[3];
    for (unsigned char c : value) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        out += pair;
    }
    return out;
}

// The count comes first, so an empty array still yields a line: its name and 0.
template <class Container, class Show>
void line(std::ostringstream& out, const char* name, const Container& values, Show show) {
    out << name << ' ' << values.size();
    for (const auto& value : values) {
        out << ' ' << show(value);
    }
    out << '\n';
}

} // namespace

std::string ToText(const game::MyLevelData& d) {
    std::ostringstream out;
    auto number = [](auto v) {
        return std::to_string(v);
    };
    auto flag = [](bool v) {
        return v ? "1" : "0";
    };
    line(out, "arrayOfPositionsX", d.arrayOfPositionsX, bits);
    line(out, "arrayOfPositionsY", d.arrayOfPositionsY, bits);
    line(out, "arrayOfPositionsZ", d.arrayOfPositionsZ, bits);
    line(out, "arrayOfLocalScaleX", d.arrayOfLocalScaleX, bits);
    line(out, "arrayOfBaseSortingOrder", d.arrayOfBaseSortingOrder, number);
    line(out, "arrayOfSortingLayerName", d.arrayOfSortingLayerName, hex);
    line(out, "arrayOfIsAllowToDrag", d.arrayOfIsAllowToDrag, flag);
    line(out, "arrayOfActiveStatus", d.arrayOfActiveStatus, flag);
    line(out, "arrayOfGeneratorObjectUsed", d.arrayOfGeneratorObjectUsed, number);
    line(out, "arrayOfSwitcherObjectsUsed", d.arrayOfSwitcherObjectsUsed, flag);
    line(out, "arrayOfStateChangerObjectsUsed", d.arrayOfStateChangerObjectsUsed, number);
    // Joined by a comma without a space, so {0, -1} stays one token, "0,-1".
    line(out, "arrayOfStructure", d.arrayOfStructure, [](const game::serializationInfo& s) {
        return std::to_string(s.childIndex) + "," + std::to_string(s.parentIndex);
    });
    out << "CameraX " << bits(d.CameraX) << '\n';
    return out.str();
}

} // namespace interop

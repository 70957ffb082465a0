/*
 * Keeps an ordered list in which a name's position is its index; Define replaces the list as a
 * whole, and the lookups search it linearly or by position.
 */
#include "engine/core/LayerNames.h"

#include <algorithm>

namespace engine {

void LayerNames::Define(std::vector<std::string> names, DefaultPlace place, std::size_t maxCount) {
    // With First, {"A", "Default"} becomes {"Default", "A", "Default"}, and IndexOf("Default") is
    // 0; with Anywhere it stays as it is.
    const bool missing = place == DefaultPlace::First
                             ? names.empty() || names.front() != "Default"
                             : std::find(names.begin(), names.end(), "Default") == names.end();
    if (missing) {
        names.insert(names.begin(), "Default");
    }
    // Cut after the insertion, so an added "Default" counts towards maxCount.
    if (names.size() > maxCount) {
        names.resize(maxCount);
    }
    names_ = std::move(names);
}

int LayerNames::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string LayerNames::NameAt(int index) const {
    return index >= 0 && index < static_cast<int>(names_.size()) ? names_[static_cast<std::size_t>(index)]
                                                                 : "";
}

} // namespace engine

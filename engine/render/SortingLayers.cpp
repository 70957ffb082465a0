/*
 * Keeps one program-wide list of layer names, back to front, and turns a name into its position
 * there: IndexOf falls back silently for an unknown name, while Check refuses it with a reason.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/LayerNames.h"

#include <limits>

namespace engine {

// The project's sorting layers, back to front, defined by the game at start-up.
static LayerNames& Names() {
    static LayerNames names;
    return names;
}

void SortingLayers::Define(std::vector<std::string> backToFront) {
    Names().Define(std::move(backToFront), LayerNames::DefaultPlace::Anywhere,
                   std::numeric_limits<std::size_t>::max());
}

const std::vector<std::string>& SortingLayers::All() {
    return Names().all();
}

bool SortingLayers::Check(const std::string& name, std::string& reason) {
    if (Names().IndexOf(name) >= 0) {
        return true;
    }
    std::string known;
    for (const std::string& n : Names().all()) {
        known += (known.empty() ? "" : ", ") + n;
    }
    reason = "unknown sorting layer \"" + name + "\" (one of " + known + ")";
    return false;
}

int SortingLayers::IndexOf(std::string_view name) {
    const int index = Names().IndexOf(name);
    // If "Default" is not defined either, the negative index is raised to 0, the backmost layer.
    return index >= 0 ? index : std::max(Names().IndexOf("Default"), 0);
}

} // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sorting layers, back to front: a project setting defined once by the game at start-up. An unknown
// name sorts as "Default" (scene files may not name one: see Check).
class SortingLayers {
public:
    static void Define(std::vector<std::string> backToFront);
    static const std::vector<std::string>& All();
    static int IndexOf(std::string_view name);
    // False, with the reason and the defined names, for a name that is no defined layer.
    static bool Check(const std::string& name, std::string& reason);
};

} // namespace engine

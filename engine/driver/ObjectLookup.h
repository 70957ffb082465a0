#pragma once

#include <string_view>

namespace engine {

class GameObject;
class World;

// Finds the object a script names. Inactive objects count (a script may check that something is
// hidden). Names can hold spaces and dots and can repeat: a path "/Room/Plate" means the first object,
// depth-first in scene order, whose path is exactly that; a bare name means the first object so named.
class ObjectLookup {
public:
    [[nodiscard]] static GameObject* Find(const World& world, std::string_view pathOrName);
};

} // namespace engine

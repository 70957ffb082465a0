#pragma once

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

namespace detail {

// World's finding, over its top-level objects in order, depth-first, each object before its
// children; objects being destroyed are skipped.

// "/Root/Child/..." by exact path (the first root of that name that has the path), else the first
// object with that name.
GameObject* FindObject(const std::vector<GameObject*>& roots, std::string_view nameOrPath,
                       bool includeInactive);
// Active objects only.
GameObject* FindWithTag(const std::vector<GameObject*>& roots, std::string_view tag);
std::vector<GameObject*> FindAllWithTag(const std::vector<GameObject*>& roots, std::string_view tag);

} // namespace detail
} // namespace engine

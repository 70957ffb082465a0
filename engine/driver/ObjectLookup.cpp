#include "engine/driver/ObjectLookup.h"

#include "engine/core/World.h"

namespace engine {

namespace {

// `prefix` is the path of `o` built so far; only subtrees whose path is a prefix of the wanted one
// are entered.
GameObject* FindPath(GameObject& o, const std::string& prefix, std::string_view path) {
    if (path == prefix) {
        return &o;
    }
    if (path.size() <= prefix.size() || !path.starts_with(prefix) || path[prefix.size()] != '/') {
        return nullptr;
    }
    for (int i = 0; i < o.childCount(); ++i) {
        GameObject* child = o.child(i);
        if (child->isDestroying()) {
            continue;
        }
        if (GameObject* found = FindPath(*child, prefix + "/" + child->name(), path)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

GameObject* ObjectLookup::Find(const World& world, std::string_view pathOrName) {
    if (pathOrName.empty()) {
        return nullptr;
    }
    if (pathOrName.front() != '/') {
        return world.FindIncludingInactive(pathOrName); // the first of that name, in scene order
    }
    for (GameObject* root : world.Roots()) {
        if (GameObject* found = FindPath(*root, "/" + root->name(), pathOrName)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine

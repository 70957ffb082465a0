/*
 * Finds objects by exact name among direct children, one slash-separated part at a time, giving
 * null as soon as a part has no match.
 */
#include "engine/scene/ObjectPath.h"

#include "engine/core/GameObject.h"

namespace engine::detail {

GameObject* ChildNamed(const GameObject& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        GameObject* c = parent.child(i);
        if (!c->isDestroying() && c->name() == name) {
            return c;
        }
    }
    return nullptr;
}

GameObject* WalkPath(GameObject* from, const std::string& path) {
    std::size_t start = 0;
    while (from && start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        // Empty parts are skipped, so "/A//B/" reaches the same object as "A/B".
        if (end > start) {
            from = ChildNamed(*from, path.substr(start, end - start));
        }
        start = end + 1;
    }
    return from;
}

} // namespace engine::detail

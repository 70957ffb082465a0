/*
 * Finds objects by name, path or tag in the trees under the given roots. FindObject treats a
 * leading slash as a path and otherwise tries FindByName on each root; both tag searches share
 * Walk, whose callback decides whether the search goes on. Nothing is cached, so every call
 * searches the trees again.
 */
#include "engine/core/ObjectSearch.h"

#include "engine/core/GameObject.h"

namespace engine::detail {

namespace {

GameObject* FindByName(GameObject& o, std::string_view name, bool includeInactive) {
    // An inactive object is passed over with its whole subtree; its children are not looked at.
    if (!includeInactive && !o.activeInHierarchy()) {
        return nullptr;
    }
    if (o.name() == name) {
        return &o;
    }
    for (int i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (c->isDestroying()) {
            continue;
        }
        if (GameObject* g = FindByName(*c, name, includeInactive)) {
            return g;
        }
    }
    return nullptr;
}

// Stops at the first object for which `f` returns true.
template <class F> bool Walk(GameObject& o, F&& f) {
    if (!o.activeInHierarchy()) {
        return false;
    }
    if (f(o)) {
        return true;
    }
    for (int i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        // A true result is handed up through each level, so no further siblings are visited after
        // a match.
        if (!c->isDestroying() && Walk(*c, f)) {
            return true;
        }
    }
    return false;
}

} // namespace

GameObject* FindObject(const std::vector<GameObject*>& roots, std::string_view nameOrPath,
                       bool includeInactive) {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
        std::string_view rest = nameOrPath.substr(1);
        const std::size_t slash = rest.find('/');
        // For "/A/B/C", slash is 1, rootName is "A" and "B/C" goes to Find. For "/A", slash is
        // npos, substr takes all of rest, and the root itself is the candidate.
        const std::string_view rootName = rest.substr(0, slash);
        for (GameObject* root : roots) {
            if (root->name() != rootName) {
                continue;
            }
            GameObject* g = slash == std::string_view::npos ? root : root->Find(rest.substr(slash + 1));
            // A root of the right name may lack the path or lead to an inactive object; the loop
            // then tries the next root.
            if (g && (includeInactive || g->activeInHierarchy())) {
                return g;
            }
        }
        return nullptr;
    }
    for (GameObject* root : roots) {
        if (GameObject* g = FindByName(*root, nameOrPath, includeInactive)) {
            return g;
        }
    }
    return nullptr;
}

GameObject* FindWithTag(const std::vector<GameObject*>& roots, std::string_view tag) {
    GameObject* found = nullptr;
    for (GameObject* root : roots) {
        if (Walk(*root, [&](GameObject& o) {
                // Overwritten at each object, but Walk stops at the match, so found still holds it
                // afterwards.
                found = o.CompareTag(tag) ? &o : nullptr;
                return found != nullptr;
            })) {
            return found;
        }
    }
    return nullptr;
}

std::vector<GameObject*> FindAllWithTag(const std::vector<GameObject*>& roots, std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : roots) {
        Walk(*root, [&](GameObject& o) {
            if (o.CompareTag(tag)) {
                out.push_back(&o);
            }
            // False keeps Walk going, so the matches are collected in walk order.
            return false;
        });
    }
    return out;
}

} // namespace engine::detail

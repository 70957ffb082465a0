/*
 * Keeps one node of the scene tree consistent while it is moved, switched on or off, given
 * components or torn down. Ownership runs downwards through unique_ptr lists, and parent_ is a
 * plain back pointer that has to change together with them. SetActive, SetParent and a parent's
 * own refresh all meet in RefreshActiveInHierarchy, which works out the effective state and passes
 * it down the subtree. Handlers may call back into the same object during that walk, so state is
 * written before they run and checked again afterwards.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it belongs to.
    children_.clear();
    // Behaviours are unregistered while still whole: the dynamic_cast needs a live object, and the
    // clear below frees them.
    for (auto& c : components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            world_->UnregisterBehaviour(*b);
        }
    }
    components_.clear();
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

// Reads persistent_ directly because the flag decides the list only for an object without a
// parent. Returns -1 when the owning list does not hold this object.
int GameObject::siblingIndex() const {
    const auto& list =
        parent_ ? parent_->children_ : (persistent_ ? world_->persistentRoots_ : world_->sceneRoots_);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list =
        parent_ ? parent_->children_ : (persistent_ ? world_->persistentRoots_ : world_->sceneRoots_);
    const int current = siblingIndex();
    if (current < 0) {
        return;
    }
    // The index is the final position, counted after removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D. Clamping to size - 1 keeps the insert at or before the end of the
    // shortened list.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(owned));
}

// The walk starts at this object, so an object counts as its own child; SetParent relies on the
// walk to refuse cycles.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = this; p; p = p->parent_) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return root->persistent_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || isDestroying() || (parent && parent->IsChildOf(*this))) {
        return;
    }
    // The world pose and the persistence must be read before the move, since both depend on the
    // old parent chain.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();
    const bool wasPersistent = persistent();

    std::unique_ptr<GameObject> self = world_->ReleaseFromOwner(*this);
    if (!self) {
        return;
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        // A child's own flag is ignored in favour of its root's, so the old root's value is copied
        // here as this object becomes a root itself.
        persistent_ = wasPersistent;
        world_->AdoptRoot(std::move(self));
    }

    if (worldPositionStays) {
        if (parent) {
            const Transform& pt = parent->transform_;
            const glm::vec3 ps = pt.lossyScale();
            // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent's
            // scale is 0 is divided by 1 instead, avoiding a division by zero.
            const glm::vec3 safe{ps.x != 0 ? ps.x : 1.0f, ps.y != 0 ? ps.y : 1.0f, ps.z != 0 ? ps.z : 1.0f};
            transform_.SetLocal(pt.InverseTransformPoint(worldPos), glm::inverse(pt.rotation()) * worldRot,
                                worldScale / safe);
        } else {
            transform_.SetLocal(worldPos, worldRot, worldScale);
        }
    } else {
        transform_.Invalidate();
    }
    RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

std::string GameObject::path() const {
    std::string p = "/" + name_;
    for (const GameObject* o = parent_; o; o = o->parent_) {
        p = "/" + o->name_ + p;
    }
    return p;
}

GameObject* GameObject::Find(std::string_view nameOrPath) const {
    // Each part is matched against direct children only, and the first live match is taken without
    // backtracking: with two children named A, "A/B" searches just the first.
    if (nameOrPath.find('/') != std::string_view::npos) {
        const GameObject* at = this;
        std::size_t start = 0;
        while (at && start <= nameOrPath.size()) {
            std::size_t end = nameOrPath.find('/', start);
            std::string_view part =
                nameOrPath.substr(start, end == std::string_view::npos ? end : end - start);
            const GameObject* next = nullptr;
            for (const auto& c : at->children_) {
                if (!c->isDestroying() && c->name_ == part) {
                    next = c.get();
                    break;
                }
            }
            at = next;
            if (end == std::string_view::npos) {
                break;
            }
            start = end + 1;
        }
        return const_cast<GameObject*>(at == this ? nullptr : at);
    }
    for (const auto& c : children_) {
        if (!c->isDestroying() && c->name_ == nameOrPath) {
            return c.get();
        }
    }
    // Each child's whole subtree is searched before the next child, so A/B/X is found ahead of the
    // shallower C/X.
    for (const auto& c : children_) {
        if (c->isDestroying()) {
            continue;
        }
        if (GameObject* g = c->Find(nameOrPath)) {
            return g;
        }
    }
    return nullptr;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        return nullptr;
    }
    auto component = type.create();
    Component* raw = component.get();
    Attach(std::move(component), &type, type.answersPress);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type, bool answersPress) {
    // The reference stays valid after the move below, because only the pointer changes hands. The
    // owner and type are set before Refresh can run handlers that may need them.
    Component& c = *component;
    c.gameObject_ = this;
    c.type_ = type ? type : TypeRegistry::Instance().Find(std::type_index(typeid(c)));
    c.answersPress_ = answersPress;
    components_.push_back(std::move(component));
    ComponentsChanged();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        world_->RegisterBehaviour(*b);
    }
    if (activeInHierarchy_) {
        c.Refresh();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    if (pendingActivation_) {
        return;
    }
    const bool now = parentActive && activeSelf_ && !isDestroying();
    // An unchanged state ends the walk for the whole subtree, for example when SetActive(true) is
    // called under an inactive parent.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    if (!now) {
        for (auto& c : components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                b->StopAllSequences();
            }
        }
    }
    // Index loop: a handler may add components while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Growing the vector moves the unique_ptrs but not the components, so this reference
        // survives additions made by a handler.
        Component& c = *components_[i];
        if (!c.isDestroying()) {
            c.Refresh();
        }
        if (activeInHierarchy_ != now) {
            return; // a handler changed our state; that call has done the rest
        }
    }
    // Snapshot: handlers may re-parent children while we walk; objects are never freed mid-frame.
    std::vector<GameObject*> kids;
    kids.reserve(children_.size());
    for (const auto& c : children_) {
        kids.push_back(c.get());
    }
    for (GameObject* child : kids) {
        if (child->parent_ == this) {
            // Passes the current state rather than the one computed above, as a child's handler
            // may have switched this object meanwhile.
            child->RefreshActiveInHierarchy(activeInHierarchy_);
        }
    }
}

void GameObject::ComponentsChanged() {
    // One counter serves all objects: attaching to A, B, then A again gives versions 1, 2 and 3.
    // Zero is left for an object whose components have never changed.
    static std::uint64_t counter = 0;
    componentsVersion_ = ++counter;
}

// Marks the whole subtree but frees nothing; the owning lists stay as they are.
void GameObject::MarkDestroying() {
    detachAnchor();
    for (auto& c : components_) {
        if (!c->isDestroying()) {
            c->detachAnchor();
        }
    }
    for (auto& child : children_) {
        child->MarkDestroying();
    }
}

} // namespace engine

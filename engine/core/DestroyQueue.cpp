/*
 * Collects what is destroyed during the frame and takes it apart in Flush: single components
 * first, then whole object subtrees. Each state flag is cleared before its hook is called, so a
 * handler sees the component as already disabled or finished. The behaviour list is compacted
 * last, once removals have left their holes.
 */
#include "engine/core/DestroyQueue.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <memory>

namespace engine {

void DestroyQueue::Destroy(GameObject& object) {
    if (object.isDestroying()) {
        return;
    }
    object.MarkDestroying();
    objects_.push_back(&object);
}

void DestroyQueue::Destroy(Component& component) {
    if (component.isDestroying()) {
        return;
    }
    component.detachAnchor();
    components_.push_back(&component);
}

void DestroyQueue::Flush() {
    // Both queues are swapped out before they are worked on, so whatever handlers destroy waits
    // for a later round. Anything left after 16 rounds stays queued for the next Flush.
    for (int round = 0; round < 16 && (!objects_.empty() || !components_.empty()); ++round) {
        std::vector<Component*> components;
        components.swap(components_);
        DestroyComponents(components);

        std::vector<GameObject*> queued;
        queued.swap(objects_);
        // Only the top of each destroyed subtree is freed; its descendants go with it.
        std::vector<GameObject*> tops;
        for (GameObject* o : queued) {
            if (!(o->parent_ && o->parent_->isDestroying())) {
                tops.push_back(o);
            }
        }
        for (GameObject* o : tops) {
            DestroyTree(*o);
        }
    }
    world_.behaviours_.Compact();
}

void DestroyQueue::DestroyComponents(std::vector<Component*>& components) {
    for (Component* c : components) {
        GameObject& owner = c->gameObject();
        if (owner.isDestroying()) {
            continue; // goes with its object
        }
        if (c->effective_) {
            c->effective_ = false;
            c->OnDisable();
        }
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        if (behaviour) {
            behaviour->StopAllSequences();
        }
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
        auto& list = owner.components_;
        // Looked up only after the hooks, since a handler may have changed the owner's list.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            if (behaviour) {
                // Must come before the erase that frees the behaviour, or the update list would
                // keep a dangling pointer.
                world_.behaviours_.Remove(*behaviour);
            }
            list.erase(it);
            owner.ComponentsChanged();
        }
    }
}

void DestroyQueue::DestroyTree(GameObject& object) {
    // Depth-first order of the subtree.
    std::vector<GameObject*> stack{&object};
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        // Pushed in reverse so that the first child is popped first: a parent with children A and
        // B, where A has a child C, gives parent, A, C, B.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    // The whole subtree is disabled before the first OnDestroy, so those handlers find every
    // object in it inactive but still allocated.
    for (GameObject* o : order) {
        o->activeInHierarchy_ = false;
        // Goes by index and rereads the size, because a handler that adds a component may
        // reallocate the list.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.effective_) {
                c.effective_ = false;
                c.OnDisable();
            }
            if (auto* b = dynamic_cast<Behaviour*>(&c)) {
                b->StopAllSequences();
            }
        }
    }
    for (GameObject* o : order) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component whose object was never active has not run Awake, so it gets no OnDestroy
            // either.
            if (c.awoken_) {
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
    }
    std::unique_ptr<GameObject> owned = world_.ReleaseFromOwner(object);
    owned.reset();
}

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
struct TypeInfo;

// A node of the scene tree: name, tag, physics layer, own active flag, ordered children, a transform
// and components. A game object owns its children and its components; the world owns root objects.
// Create objects through World::CreateObject (or a scene/prefab load), never with `new`.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer index, 0..31 (names in Layers).
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable/OnDisable (and Awake on first activation) for every component whose effective
    // state changes, in depth-first order.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    // Moves this object under `parent` (nullptr: to the top level of its scene). With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject& ancestor) const;
    // "/Root/Child/Grandchild".
    std::string path() const;
    // Descendant by name (direct children first, then deeper) or by relative path "A/B".
    GameObject* Find(std::string_view nameOrPath) const;
    bool persistent() const;

    // Components.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), nullptr, detail::AnswersPress<T>());
        return ref;
    }
    // By reflected type (scene loading, copies). Returns nullptr for an abstract type.
    Component* AddComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is attached or removed (unique across objects), so services can
    // cache per-object lists.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    template <class T> T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->isDestroying()) {
                continue;
            }
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        auto add = [&out](T& t) {
            out.push_back(&t);
        };
        ForEachOwnComponent<T>(add);
        return out;
    }
    // Depth-first, the object itself first; inactive objects are skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (child->isDestroying()) {
                continue;
            }
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachComponentInChildren<T>(includeInactive, [&out](T& t) { out.push_back(&t); });
        return out;
    }
    // `f(T&)` for each component GetComponentsInChildren would list, in its order, without building
    // the list (for calls made while the game plays). `f` must not add or remove objects or components.
    template <class T, class F> void ForEachComponentInChildren(bool includeInactive, F&& f) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        ForEachOwnComponent<T>(f);
        for (const auto& child : children_) {
            if (!child->isDestroying()) {
                child->template ForEachComponentInChildren<T>(includeInactive, f);
            }
        }
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

private:
    friend class World;
    friend class DestroyQueue;
    friend class Transform;
    friend class Component;

    void Attach(std::unique_ptr<Component> component, const TypeInfo* type, bool answersPress);
    void RefreshActiveInHierarchy(bool parentActive);
    void MarkDestroying();
    void ComponentsChanged();

    template <class T, class F> void ForEachOwnComponent(F& f) const {
        for (const auto& c : components_) {
            if (!c->isDestroying()) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    f(*t);
                }
            }
        }
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // becomes true when the world activates the object
    bool persistent_ = false;        // meaningful on top-level objects: kept across scene loads
    bool pendingActivation_ = false; // built during construction, activated at EndConstruction
    std::uint64_t componentsVersion_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
};

template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

} // namespace engine

#pragma once

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct TypeInfo;

// Something attached to a game object: a renderer, a collider, a behaviour of the game. The game
// object owns it. Lifecycle hooks run when the component becomes effectively enabled or disabled
// (its own flag and its object's activeInHierarchy), which is also how engine components register
// with their subsystem.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // The reflected type, or nullptr for an unregistered type (tests' ad-hoc components).
    const TypeInfo* type() const { return type_; }

    template <class T> T* GetComponent() const;

protected:
    Component() = default;

    // Called once, the first time the object is active (before OnEnable).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Called when the component or its object is destroyed (after OnDisable).
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class DestroyQueue;

    // Runs Awake/OnEnable/OnDisable as the object's activeInHierarchy and the enabled flag require.
    void Refresh();

    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool effective_ = false; // OnEnable has run and OnDisable has not
};

} // namespace engine

// Component::GetComponent is defined in GameObject.h, which every user of it includes.

#pragma once

#include "engine/core/Object.h"

#include <type_traits>

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class World;
struct TypeInfo;

namespace detail {
// Whether a component type answers a finger on its object: it overrides Behaviour::OnMouseDown or
// Behaviour::OnMouseUp. A static member that only hides the name (the room dispatcher's events) is
// no override.
template <class T> constexpr bool AnswersPress() {
    if constexpr (requires {
                      &T::OnMouseDown;
                      &T::OnMouseUp;
                  }) {
        using Base = void (Behaviour::*)();
        using Down = decltype(&T::OnMouseDown);
        using Up = decltype(&T::OnMouseUp);
        return (std::is_member_function_pointer_v<Down> && !std::is_same_v<Down, Base>) ||
               (std::is_member_function_pointer_v<Up> && !std::is_same_v<Up, Base>);
    } else {
        return false;
    }
}
} // namespace detail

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
    // Whether this component answers a finger on its object (its class overrides OnMouseDown or
    // OnMouseUp), which makes the object a touch target. Known from the class when it is made.
    bool answersPress() const { return answersPress_; }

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
    bool answersPress_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool effective_ = false; // OnEnable has run and OnDisable has not
};

} // namespace engine

// Component::GetComponent is defined in GameObject.h, which every user of it includes.

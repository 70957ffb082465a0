#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace engine {

class Component;

// Run-time values a component type adds to its entry in the driver's dump (a sound source's
// isPlaying, an animation player's current state): things a scene file does not set but a script
// wants to check. They appear under "state" beside the reflected "fields", and `expect` reads them
// as Type.name like a field.
//
// Registered next to the type (or by whoever owns both modules), once, at static initialisation:
//
//     const bool dumped = engine::RegisterComponentState<AudioSource>([](const AudioSource& a, auto& s) {
//         s["isPlaying"] = a.isPlaying();
//     });
class ComponentState {
public:
    // Fills `state` for `component`; does nothing when the component is not of the hook's type.
    using Hook = std::function<void(const Component& component, nlohmann::json& state)>;

    static bool Register(Hook hook);
    // Every registered hook that applies; an empty object when none does.
    [[nodiscard]] static nlohmann::json Of(const Component& component);
};

template <class T, class Fn> bool RegisterComponentState(Fn&& fill) {
    static_assert(std::is_base_of_v<Component, T>);
    return ComponentState::Register(
        [fill = std::forward<Fn>(fill)](const Component& c, nlohmann::json& state) {
            if (const T* t = dynamic_cast<const T*>(&c)) {
                fill(*t, state);
            }
        });
}

} // namespace engine

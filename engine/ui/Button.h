#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/core/OperationArgument.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One press binding from scene data: an operation of a component called by name, with an
// optional int, float or string argument.
struct ButtonBinding {
    Handle<Component> target;
    std::string operation;
    OperationArgument argument; // monostate, int, float or string

    friend bool operator==(const ButtonBinding&, const ButtonBinding&) = default;
};

// A pressable interface element (its graphics are on the same object or below it). A click fires
// when the pointer goes down and comes up on the same interactable button: first the scene's
// bindings in order, then the code listeners. While held the button shrinks a little and comes
// back on release (on real time, so it works while the game is paused). A non-interactable button
// draws its graphics greyed and ignores presses.
class Button : public Behaviour {
public:
    bool interactable = true;
    std::vector<ButtonBinding> onClick;
    float pressedScale = 0.9f; // of the scale it had when pressed

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs the bindings and listeners now (the event system calls it on a click).
    void Click();

    // Called by the event system.
    void SetHeld(bool held);
    bool held() const { return held_; }

    void Update() override;

protected:
    void OnDisable() override;

private:
    std::vector<std::function<void()>> listeners_;
    bool held_ = false;
    float press_ = 0.0f; // 0 released .. 1 fully pressed
    glm::vec3 restScale_{1.0f};
    bool animating_ = false;
};

template <> struct FieldTraits<ButtonBinding> {
    static constexpr bool isReference = true;
    // {"target": reference, "operation": "Name", "argument": 3 | 1.5 | "text" | null}
    static nlohmann::json ToJson(const ButtonBinding& b, WriteContext& ctx);
    static bool FromJson(ButtonBinding& b, const nlohmann::json& j, ReadContext& ctx);
};

} // namespace engine

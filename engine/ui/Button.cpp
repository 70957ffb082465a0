/*
 * Runs a button's click, animates its shrink while held and converts its bindings to and from
 * JSON. SetHeld only records the state and starts the animation; Update then moves press_ and
 * derives the scale from restScale_, and OnDisable puts that scale back at once. Click does not
 * touch the animation, so code can call it directly.
 */
#include "engine/ui/Button.h"

#include "engine/core/CallOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Seconds for a full press or release: a frame of 0.02 s moves press_ by 0.25.
constexpr float kPressSeconds = 0.08f;
}

void Button::Click() {
    // Copies: a handler may change the bindings or listeners (or disable this button).
    const std::vector<ButtonBinding> bindings = onClick;
    const auto listeners = listeners_;
    // Each target is resolved when its turn comes, so one destroyed by an earlier binding gets the
    // warning and the rest still run.
    for (const ButtonBinding& b : bindings) {
        if (Component* target = b.target.get()) {
            (void)CallOperation(*target, b.operation, b.argument);
        } else {
            Log::Warning("Button::Click(): " + gameObject().path() + ": the target of \"" + b.operation +
                         "\" is gone");
        }
    }
    for (const auto& listener : listeners) {
        listener();
    }
}

void Button::SetHeld(bool held) {
    if (held == held_) {
        return;
    }
    // A new press during the release keeps the old rest scale. Reading it again would take the
    // half-shrunk scale as normal, and quick presses would leave the button smaller each time.
    if (held && !animating_) {
        restScale_ = transform().localScale();
    }
    held_ = held;
    animating_ = true;
}

void Button::Update() {
    if (!animating_) {
        return;
    }
    // Real time: buttons of a pop-up that paused the game still respond.
    const float step = world().time().unscaledDeltaTime() / kPressSeconds;
    press_ = std::clamp(press_ + (held_ ? step : -step), 0.0f, 1.0f);
    // With pressedScale 0.9 and press_ 0.5 the factor is 0.95; at 0 it is exactly 1.
    transform().setLocalScale(restScale_ * (1.0f + (pressedScale - 1.0f) * press_));
    if (!held_ && press_ <= 0.0f) {
        animating_ = false;
    }
}

void Button::OnDisable() {
    // Outside an animation restScale_ may be out of date, so it is not written then.
    if (animating_) {
        transform().setLocalScale(restScale_);
    }
    held_ = false;
    animating_ = false;
    press_ = 0.0f;
}

nlohmann::json FieldTraits<ButtonBinding>::ToJson(const ButtonBinding& b, WriteContext& ctx) {
    nlohmann::json j;
    j["target"] = FieldTraits<Handle<Component>>::ToJson(b.target, ctx);
    j["operation"] = b.operation;
    if (const int* i = std::get_if<int>(&b.argument)) {
        j["argument"] = *i;
    } else if (const float* f = std::get_if<float>(&b.argument)) {
        j["argument"] = *f;
    } else if (const std::string* s = std::get_if<std::string>(&b.argument)) {
        j["argument"] = *s;
    } else {
        j["argument"] = nullptr;
    }
    return j;
}

bool FieldTraits<ButtonBinding>::FromJson(ButtonBinding& b, const nlohmann::json& j, ReadContext& ctx) {
    if (!j.is_object() || !j.contains("operation") || !j["operation"].is_string()) {
        return false;
    }
    b.operation = j["operation"].get<std::string>();
    bool ok = true;
    if (j.contains("target")) {
        ok = FieldTraits<Handle<Component>>::FromJson(b.target, j["target"], ctx);
    } else {
        // A missing target is accepted and clears the handle; a missing argument likewise reads as
        // none.
        b.target.reset();
    }
    const nlohmann::json arg = j.contains("argument") ? j["argument"] : nlohmann::json(nullptr);
    // Integers are tried before floats: 3 becomes an int and 1.5 a float. The integer 3000000000
    // does not fit an int and is not a float to the JSON library, so it is refused.
    if (arg.is_null()) {
        b.argument = std::monostate{};
    } else if (IsWholeNumberIn(arg, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
        b.argument = arg.get<int>();
    } else if (arg.is_number_float() && IsFloat(arg)) {
        b.argument = arg.get<float>();
    } else if (arg.is_string()) {
        b.argument = arg.get<std::string>();
    } else {
        return false;
    }
    return ok;
}

namespace {
const bool registered = RegisterType<Button, Behaviour>("Button", [](auto& t) {
    t.field("interactable", &Button::interactable);
    t.field("onClick", &Button::onClick);
    t.field("pressedScale", &Button::pressedScale);
});
} // namespace

} // namespace engine

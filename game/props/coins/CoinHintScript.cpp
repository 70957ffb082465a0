/*
 * Answers a tap with a wiggle of the control and, while the slot reports no coin, with a sound and
 * a bobbing pointer. OnMouseDown decides which of these run. The pointer's movement is a sequence
 * that resumes once a frame, and its id is kept in pointing_ so that a new tap stops the old run
 * before starting another.
 */
#include "game/props/coins/CoinHintScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/input/Wobble.h"
#include "game/props/coins/CandyMachineHandler.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr float kWiggleDegrees = 12.0f;
constexpr float kWiggleSeconds = 0.45f;
constexpr float kBobHeight = 0.12f;
constexpr float kBobSeconds = 0.4f;
} // namespace

void CoinHintScript::Start() {
    if (pointer) {
        pointer->SetActive(false);
    }
}

// A missing coinArea, or one without the handler, counts as no coin, so the hint is still given.
bool CoinHintScript::HasCoin() const {
    const auto* slot = coinArea ? coinArea->GetComponent<CandyMachineHandler>() : nullptr;
    return slot && slot->coinEntered;
}

void CoinHintScript::OnMouseDown() {
    if (!enabled()) {
        return;
    }
    if (control) {
        StartSequence(Wobble(control, kWiggleDegrees, kWiggleSeconds));
    }
    if (HasCoin()) {
        return;
    }
    if (hintSound && SoundManager::instance) {
        SoundManager::instance->PlayEffect(hintSound);
    }
    if (pointer) {
        StopSequence(pointing_);
        pointing_ = StartSequence(ShowPointer());
    }
}

engine::Sequence CoinHintScript::ShowPointer() {
    engine::Handle<engine::GameObject> shown = pointer;
    const glm::vec3 rest = shown->transform().localPosition();
    shown->SetActive(true);
    // Bobs towards the slot and back, three times.
    for (float t = 0.0f; t < kPointerSeconds;) {
        co_await engine::NextFrame{};
        if (!shown) {
            co_return;
        }
        t += world().time().deltaTime();
        // The absolute sine gives one dip per kBobSeconds: at t = 0.2 the pointer is 0.12 below
        // rest, at 0.4 it is back, so 1.2 seconds hold three dips.
        const float bob = std::abs(std::sin(t / kBobSeconds * std::numbers::pi_v<float>));
        shown->transform().setLocalPosition(rest - glm::vec3(0.0f, kBobHeight * bob, 0.0f));
    }
    // The last frame usually overshoots 1.2 seconds, which leaves a small offset to undo.
    shown->transform().setLocalPosition(rest);
    shown->SetActive(false);
}

namespace {
const bool registered =
    engine::RegisterType<CoinHintScript, engine::Behaviour>("CoinHintScript", [](auto& t) {
        t.field("coinArea", &CoinHintScript::coinArea);
        t.field("control", &CoinHintScript::control);
        t.field("pointer", &CoinHintScript::pointer);
        t.field("hintSound", &CoinHintScript::hintSound);
        t.op("OnMouseDown", &CoinHintScript::OnMouseDown);
    });
} // namespace

} // namespace game

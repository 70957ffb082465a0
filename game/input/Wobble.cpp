#include "game/input/Wobble.h"

#include "engine/core/World.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace game {

engine::Sequence Wobble(engine::Handle<engine::GameObject> target, float degrees, float seconds) {
    if (!target || seconds <= 0.0f) {
        co_return;
    }
    const glm::quat start = target->transform().localRotation();
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::NextFrame{};
        if (!target) {
            co_return;
        }
        t += target->world().time().deltaTime();
        const float k = std::min(t / seconds, 1.0f);
        const float angle = degrees * std::sin(k * 5.0f * std::numbers::pi_v<float>) * (1.0f - k);
        target->transform().setLocalRotation(start * glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    }
    target->transform().setLocalRotation(start);
}

engine::Sequence Hop(engine::Handle<engine::GameObject> target, float height, float seconds) {
    if (!target || seconds <= 0.0f) {
        co_return;
    }
    const glm::vec3 start = target->transform().localPosition();
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::NextFrame{};
        if (!target) {
            co_return;
        }
        t += target->world().time().deltaTime();
        const float k = std::min(t / seconds, 1.0f);
        target->transform().setLocalPosition(
            start + glm::vec3(0.0f, height * std::sin(k * std::numbers::pi_v<float>), 0.0f));
    }
    target->transform().setLocalPosition(start);
}

} // namespace game

/*
 * Plays two short motions through one shared coroutine. Wobble and Hop record the starting
 * rotation or position at the call, then give Animate a function that sets the pose for a given
 * progress. Each pose is built on that recorded start and not on the last frame's pose, so
 * rounding does not add up.
 */
#include "game/input/Wobble.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace game {

namespace {
// Poses `target` every frame with `pose(k)`, k rising from 0 to 1 over `seconds` of game time, and
// ends on `pose(0)`: the pose it started from.
engine::Sequence Animate(engine::Handle<engine::GameObject> target, float seconds,
                         std::function<void(engine::Transform&, float)> pose) {
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::NextFrame{};
        // The object may have been destroyed during the wait, so the handle is tested before it is
        // used again.
        if (!target) {
            co_return;
        }
        t += target->world().time().deltaTime();
        pose(target->transform(), std::min(t / seconds, 1.0f));
    }
    pose(target->transform(), 0.0f);
}
} // namespace

engine::Sequence Wobble(engine::Handle<engine::GameObject> target, float degrees, float seconds) {
    if (!target || seconds <= 0.0f) {
        return {};
    }
    const glm::quat start = target->transform().localRotation();
    return Animate(target, seconds, [start, degrees](engine::Transform& transform, float k) {
        // The sine passes through five half waves while the last factor shrinks the swing: with 10
        // degrees, k = 0.1 gives 10 × 1 × 0.9 = 9.
        const float angle = degrees * std::sin(k * 5.0f * std::numbers::pi_v<float>) * (1.0f - k);
        transform.setLocalRotation(start * glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    });
}

engine::Sequence Hop(engine::Handle<engine::GameObject> target, float height, float seconds) {
    if (!target || seconds <= 0.0f) {
        return {};
    }
    const glm::vec3 start = target->transform().localPosition();
    return Animate(target, seconds, [start, height](engine::Transform& transform, float k) {
        transform.setLocalPosition(start +
                                   glm::vec3(0.0f, height * std::sin(k * std::numbers::pi_v<float>), 0.0f));
    });
}

} // namespace game

/*
 * Turns two clock hands by keeping their angles in z1 and z2, which Start reads from the scene and
 * Update writes back and advances every frame. A tap flips touchCount, which selects the speed for
 * both hands.
 */
#include "game/props/tap/ClockScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/audio/SoundManager.h"
#include "game/input/CameraController.h"

namespace game {

void ClockScript::Start() {
    // Overrides any value loaded for this registered field, so the clock starts at normal speed.
    touchCount = false;
    if (minuteHand) {
        z1 = minuteHand->transform().eulerAngles().z;
    }
    if (hourHand) {
        z2 = hourHand->transform().eulerAngles().z;
    }
}

void ClockScript::Update() {
    if (minuteHand) {
        minuteHand->transform().setEulerAngles({0.0f, 0.0f, z1});
    }
    if (hourHand) {
        hourHand->transform().setEulerAngles({0.0f, 0.0f, z2});
    }
    const float speed = touchCount ? increaseSpeed : minuteHandSpeed;
    const float dt = world().time().deltaTime();
    z1 -= speed * dt;
    // At the default 6 degrees per second the minute hand needs 60 seconds for a full turn; the
    // hour hand moves 0.5 degrees per second and needs 720.
    z2 -= speed / 12.0f * dt;
}

void ClockScript::OnMouseDown() {
    CameraController::stop = true;
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayEffect(sounds->buttonClick);
    }
    touchCount = !touchCount;
}

void ClockScript::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered = engine::RegisterType<ClockScript, engine::Behaviour>("ClockScript", [](auto& t) {
    t.field("hourHand", &ClockScript::hourHand);
    t.field("minuteHand", &ClockScript::minuteHand);
    t.field("minuteHandSpeed", &ClockScript::minuteHandSpeed);
    t.field("increaseSpeed", &ClockScript::increaseSpeed);
    t.field("touchCount", &ClockScript::touchCount);
    t.field("z1", &ClockScript::z1);
    t.field("z2", &ClockScript::z2);
    t.op("OnMouseDown", &ClockScript::OnMouseDown);
    t.op("OnMouseUp", &ClockScript::OnMouseUp);
});
} // namespace

} // namespace game

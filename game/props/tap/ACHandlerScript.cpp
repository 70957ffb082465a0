/*
 * Switches the air conditioner on and off and keeps its picture, hum and stored setting in step.
 * Start restores the setting from Prefs, while OnMouseDown flips touchCount, changes the picture,
 * stores the new value and clicks; both finish with Hum, which reads the flag and so must run
 * after it is settled.
 */
#include "game/props/tap/ACHandlerScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/input/CameraController.h"

#include <string>

namespace game {

void ACHandlerScript::Start() {
    // Only 0 and 1 are ever stored; anything else leaves the scene's state.
    const int stored = world().service<engine::Prefs>().GetInt(kKey);
    if (stored == 1 || stored == 0) {
        touchCount = stored == 1;
        ShowIndicator(touchCount ? 0 : 1);
    }
    Hum();
}

void ACHandlerScript::Hum() {
    auto* hum = GetComponent<engine::AudioSource>();
    if (!hum || !hum->clip) {
        return;
    }
    // The isPlaying test keeps a hum that is already running from being started again.
    if (touchCount && !hum->isPlaying()) {
        hum->Play();
    } else if (!touchCount) {
        hum->Stop();
    }
}

void ACHandlerScript::OnMouseDown() {
    CameraController::stop = true;
    const bool wasOn = touchCount;
    touchCount = !touchCount;
    // wasOn holds the state before the flip, so a unit that was on now shows entry 1, the off
    // picture.
    ShowIndicator(wasOn ? 1 : 0);
    world().service<engine::Prefs>().SetInt(kKey, touchCount ? 1 : 0);
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayEffect(sounds->buttonClick);
    }
    Hum();
}

void ACHandlerScript::OnMouseUp() {
    CameraController::stop = false;
}

void ACHandlerScript::ShowIndicator(int index) {
    engine::GameObject* target = indicator.get();
    engine::SpriteRenderer* renderer = target ? target->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        engine::Log::Warning("ACHandlerScript::ShowIndicator(): no indicator sprite renderer");
        return;
    }
    // Only the upper end is checked, because the callers pass nothing but 0 or 1; a list with one
    // picture logs a warning for index 1 and keeps the current sprite.
    if (index >= static_cast<int>(indicatorSprite.size())) {
        engine::Log::Warning("ACHandlerScript::ShowIndicator(): no picture " + std::to_string(index));
        return;
    }
    renderer->sprite = indicatorSprite[static_cast<std::size_t>(index)];
}

namespace {
const bool registered =
    engine::RegisterType<ACHandlerScript, engine::Behaviour>("ACHandlerScript", [](auto& t) {
        t.field("indicator", &ACHandlerScript::indicator);
        t.field("indicatorSprite", &ACHandlerScript::indicatorSprite);
        t.field("touchCount", &ACHandlerScript::touchCount);
        t.op("OnMouseDown", &ACHandlerScript::OnMouseDown);
        t.op("OnMouseUp", &ACHandlerScript::OnMouseUp);
    });
} // namespace

} // namespace game

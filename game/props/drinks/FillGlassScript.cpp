/*
 * Raises the liquid sprite's height in timed steps up to maxHeightForLiquid and keeps the level in
 * Prefs under the liquid's name. StartUp finds the liquid and loads the stored state, and it has
 * to run before filling, since it sets the `liquid` that the other methods work on. Reaching the
 * maximum in Fill and being stopped by DonotFillGlassWithLiquid both go through
 * StopSoundAndRecord, which stores the level.
 */
#include "game/props/drinks/FillGlassScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::SpriteRenderer* FillGlassScript::liquidSprite() const {
    return liquid ? liquid->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void FillGlassScript::Start() {
    StartUp();
}

void FillGlassScript::StartUp() {
    // Runs once: a second call would put the stored level back over one that has changed since.
    if (startedUp_) {
        return;
    }
    startedUp_ = true;
    liquid = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
    auto& prefs = world().service<engine::Prefs>();
    const int full = prefs.GetInt(gameObject().name());
    // A stored value other than 0 or 1 leaves isGlassFull as it was.
    if (full == 0) {
        isGlassFull = false;
    } else if (full == 1) {
        isGlassFull = true;
    }
    if (!liquid) {
        return;
    }
    // There is no HasKey test as in DrinkPouringScript: whatever GetFloat returns replaces the
    // sprite's height.
    const float level = prefs.GetFloat(liquid->name());
    if (auto* sprite = liquidSprite()) {
        sprite->size = {sprite->size.x, level};
    }
    if (level == 0.0f) {
        hasLiquid = false;
    } else if (level > 0.0f) {
        hasLiquid = true;
    }
}

void FillGlassScript::FillGlassWithLiquid() {
    hasLiquid = true;
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        sound->Play();
    }
    // One filling at a time: a second start (the glass put back under an open tap) restarts it.
    StopAllSequences();
    StartSequence(Fill());
}

engine::Sequence FillGlassScript::Fill() {
    while (auto* sprite = liquidSprite()) {
        yFill = sprite->size.y + liquidOffset;
        sprite->size = {sprite->size.x, yFill};
        // The last step may overshoot, so it is cut back: with a maximum of 0.3 and steps of 0.04,
        // a level of 0.28 goes to 0.32 and then to 0.3.
        if (yFill >= maxHeightForLiquid) {
            sprite->size = {sprite->size.x, maxHeightForLiquid};
            isGlassFull = true;
            StopSoundAndRecord();
            co_return;
        }
        co_await engine::Wait(kFillStep);
    }
}

void FillGlassScript::DonotFillGlassWithLiquid() {
    // Stopping the sequence leaves the sprite at the height reached, which is then stored, so a
    // half-filled glass keeps its level.
    StopAllSequences();
    CancelInvoke();
    StopSoundAndRecord();
}

void FillGlassScript::StopSoundAndRecord() {
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        sound->Stop();
    }
    auto* sprite = liquidSprite();
    if (!sprite) {
        return;
    }
    const float level = sprite->size.y >= maxHeightForLiquid ? maxHeightForLiquid : sprite->size.y;
    world().service<engine::Prefs>().SetFloat(liquid->name(), level);
}

namespace {
const bool registered =
    engine::RegisterType<FillGlassScript, engine::Behaviour>("FillGlassScript", [](auto& t) {
        t.field("maxHeightForLiquid", &FillGlassScript::maxHeightForLiquid);
        t.field("liquidOffset", &FillGlassScript::liquidOffset);
        t.field("isGlassFull", &FillGlassScript::isGlassFull);
        t.field("hasLiquid", &FillGlassScript::hasLiquid);
        t.field("liquid", &FillGlassScript::liquid);
        t.field("yFill", &FillGlassScript::yFill);
        t.op("FillGlassWithLiquid", &FillGlassScript::FillGlassWithLiquid);
        t.op("DonotFillGlassWithLiquid", &FillGlassScript::DonotFillGlassWithLiquid);
    });
} // namespace

} // namespace game

/*
 * Turns a stored 0 or 1 into one of two animation clips. Start replays the stored state, while a
 * press flips it, saves it and plays the matching clip. Both go through PlayEntry, which logs a
 * warning and returns when the animator or the clip is absent.
 */
#include "game/props/tap/StageAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace game {

// An object named "Lamp" gets "LampisLightOn", so objects with equal names share one state and
// renaming an object changes its key.
std::string StageAnimation::key() const {
    return gameObject().name() + "isLightOn";
}

void StageAnimation::Start() {
    const int stored = world().service<engine::Prefs>().GetInt(key());
    if (stored == 1) {
        PlayEntry(0);
    } else if (stored == 0) {
        PlayEntry(1);
    }
}

void StageAnimation::OnMouseDown() {
    auto& prefs = world().service<engine::Prefs>();
    const int stored = prefs.GetInt(key());
    if (stored == 0) {
        prefs.SetInt(key(), 1);
        PlayEntry(0);
    } else if (stored == 1) {
        prefs.SetInt(key(), 0);
        PlayEntry(1);
    }
}

void StageAnimation::PlayEntry(std::size_t index) {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Warning("StageAnimation::PlayEntry(): " + gameObject().name() + " has no animator");
        return;
    }
    // The index is tested before the element is read: with one clip, entry 1 stops at 1 >= 1.
    if (index >= animationClipToPlay.size() || !animationClipToPlay[index]) {
        engine::Log::Warning("StageAnimation::PlayEntry(): no clip " + std::to_string(index));
        return;
    }
    animator->Play(animationClipToPlay[index]->name);
}

namespace {
const bool registered =
    engine::RegisterType<StageAnimation, engine::Behaviour>("StageAnimation", [](auto& t) {
        t.field("animationClipToPlay", &StageAnimation::animationClipToPlay);
        t.op("OnMouseDown", &StageAnimation::OnMouseDown);
    });
} // namespace

} // namespace game

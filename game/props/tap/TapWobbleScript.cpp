/*
 * Answers a press with an optional sound and a Wobble sequence, of which one press at a time may
 * start a new one.
 */
#include "game/props/tap/TapWobbleScript.h"

#include "engine/core/Reflection.h"
#include "game/input/Wobble.h"

namespace game {

void TapWobbleScript::OnMouseDown() {
    if (!enabled()) {
        return;
    }
    if (wobbleSound && SoundManager::instance) {
        SoundManager::instance->PlayEffect(wobbleSound);
    }
    // The id is not cleared when a wobble ends, so after the first one it is the running count
    // that decides whether a new wobble may start.
    if (wobbling_ != 0 && runningSequenceCount() > 0) {
        return;
    }
    engine::GameObject* shaken = target ? target.get() : &gameObject();
    wobbling_ = StartSequence(Wobble(shaken, wobbleDegrees, wobbleSeconds));
}

namespace {
const bool registered =
    engine::RegisterType<TapWobbleScript, engine::Behaviour>("TapWobbleScript", [](auto& t) {
        t.field("target", &TapWobbleScript::target);
        t.field("wobbleSound", &TapWobbleScript::wobbleSound);
        t.field("wobbleDegrees", &TapWobbleScript::wobbleDegrees);
        t.field("wobbleSeconds", &TapWobbleScript::wobbleSeconds);
        t.op("OnMouseDown", &TapWobbleScript::OnMouseDown);
    });
} // namespace

} // namespace game

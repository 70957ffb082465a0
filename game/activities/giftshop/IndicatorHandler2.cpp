/*
 * Pauses the item's animation and shows its pointer for as long as the item is pressed. Press and
 * release work as a pair: what the one switches off, the other restores.
 */
#include "game/activities/giftshop/IndicatorHandler2.h"

#include "engine/core/Reflection.h"
#include "game/activities/giftshop/GiftHints.h"
#include "game/activities/giftshop/GiftScript.h"

namespace game {

engine::Handle<IndicatorHandler2> IndicatorHandler2::instance;

void IndicatorHandler2::Awake() {
    instance = this;
}

void IndicatorHandler2::OnMouseDown() {
    // The animation stops in free play and after the lid step too; only the pointer depends on the
    // activity.
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->setEnabled(false);
    }
    ShowHintWhileGuided(indicator.get(), GiftScript::instance && GiftScript::instance->taskCompleteForLid);
}

void IndicatorHandler2::OnMouseUp() {
    HideHint(indicator.get());
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->setEnabled(true);
    }
}

namespace {
const bool registered = engine::RegisterType<IndicatorHandler2, engine::Behaviour>(
    "IndicatorHandler2", [](auto& t) { t.field("indicator", &IndicatorHandler2::indicator); });
} // namespace

} // namespace game

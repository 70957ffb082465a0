/*
 * Shows the lid's pointer while the lid is pressed and hides it on release. BoxLidGiftScript
 * reaches the same pointer through the instance to hide it when the box closes.
 */
#include "game/activities/giftshop/IndicatorHandler1.h"

#include "engine/core/Reflection.h"
#include "game/activities/giftshop/GiftHints.h"
#include "game/activities/giftshop/GiftScript.h"

namespace game {

engine::Handle<IndicatorHandler1> IndicatorHandler1::instance;

void IndicatorHandler1::Awake() {
    instance = this;
}

void IndicatorHandler1::OnMouseDown() {
    // BoxLidGiftScript sets this flag during the activity, which ends the hint for later presses.
    ShowHintWhileGuided(indicator.get(), GiftScript::instance && GiftScript::instance->taskCompleteForLid);
}

void IndicatorHandler1::OnMouseUp() {
    HideHint(indicator.get());
}

namespace {
const bool registered = engine::RegisterType<IndicatorHandler1, engine::Behaviour>(
    "IndicatorHandler1", [](auto& t) { t.field("indicator", &IndicatorHandler1::indicator); });
} // namespace

} // namespace game

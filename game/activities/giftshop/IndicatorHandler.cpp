/*
 * Shows the gift's pointer while the gift is pressed and hides it on release.
 * ItemPlacingScriptForGift also hides it, through the instance, when the gift lands.
 */
#include "game/activities/giftshop/IndicatorHandler.h"

#include "engine/core/Reflection.h"
#include "game/activities/giftshop/GiftHints.h"
#include "game/activities/giftshop/GiftScript.h"

namespace game {

engine::Handle<IndicatorHandler> IndicatorHandler::instance;

void IndicatorHandler::Awake() {
    instance = this;
}

void IndicatorHandler::OnMouseDown() {
    // Without a controller the step counts as not done, so the activity key alone decides.
    ShowHintWhileGuided(indicator.get(), GiftScript::instance && GiftScript::instance->taskCompleteForGift);
}

void IndicatorHandler::OnMouseUp() {
    HideHint(indicator.get());
}

namespace {
const bool registered = engine::RegisterType<IndicatorHandler, engine::Behaviour>(
    "IndicatorHandler", [](auto& t) { t.field("indicator", &IndicatorHandler::indicator); });
} // namespace

} // namespace game

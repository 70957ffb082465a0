/*
 * Switches hint pointers on and off for the press handlers; both calls accept a null indicator,
 * and the mode is read through the indicator's own world.
 */
#include "game/activities/giftshop/GiftHints.h"

#include "engine/core/GameObject.h"
#include "game/activities/giftshop/GiftScript.h"

namespace game {

void ShowHintWhileGuided(engine::GameObject* indicator, bool stepDone) {
    if (indicator && !stepDone && GiftScript::IsGuided(indicator->world())) {
        indicator->SetActive(true);
    }
}

void HideHint(engine::GameObject* indicator) {
    if (indicator) {
        indicator->SetActive(false);
    }
}

} // namespace game

/*
 * Shows a hint object while its owner is pressed in free play, provided toBeSpreadOnCake is set,
 * and hides it on release.
 */
#include "game/activities/bakery/IcingDragScript.h"

#include "engine/core/Reflection.h"
#include "game/activities/bakery/BakerySteps.h"

namespace game {

void IcingDragScript::OnMouseDown() {
    if (!BakeryIsGuided(world()) && toBeSpreadOnCake && trayIndicator) {
        trayIndicator->SetActive(true);
    }
}

// Hides without testing the mode or the flag, so a hint already showing goes away even if either
// changed during the press.
void IcingDragScript::OnMouseUp() {
    if (trayIndicator) {
        trayIndicator->SetActive(false);
    }
}

namespace {
const bool registered =
    engine::RegisterType<IcingDragScript, engine::Behaviour>("IcingDragScript", [](auto& t) {
        t.field("toBeSpreadOnCake", &IcingDragScript::toBeSpreadOnCake);
        t.field("trayIndicator", &IcingDragScript::trayIndicator);
        t.field("icingObject", &IcingDragScript::icingObject);
        t.op("OnMouseDown", &IcingDragScript::OnMouseDown);
        t.op("OnMouseUp", &IcingDragScript::OnMouseUp);
    });
} // namespace

} // namespace game

/*
 * On a press, switches the dispensers off, tells the coin slot that its coin is used and puts
 * indicatorSprite on the indicator. A missing coinArea or indicator skips just its own step. The
 * press also sets CameraController::stop, which the release clears.
 */
#include "game/props/coins/VendingMachineHandler.h"

#include "engine/core/Reflection.h"
#include "game/input/CameraController.h"
#include "game/props/coins/CandyMachineHandler.h"

namespace game {

void VendingMachineHandler::OnMouseDown() {
    if (!enabled()) {
        return;
    }
    CameraController::stop = true;
    SetDispensersOn(machine, false);
    if (coinArea) {
        if (auto* slot = coinArea->GetComponent<CandyMachineHandler>()) {
            slot->CoinUsed();
        }
    }
    if (engine::GameObject* shown = indicator.get()) {
        ShowIndicatorPicture(*shown, indicatorSprite);
    }
}

void VendingMachineHandler::OnMouseUp() {
    // No enabled() test here: a control disabled while held must still clear the flag its press
    // set.
    CameraController::stop = false;
}

namespace {
const bool registered =
    engine::RegisterType<VendingMachineHandler, engine::Behaviour>("VendingMachineHandler", [](auto& t) {
        t.field("machine", &VendingMachineHandler::machine);
        t.field("coinArea", &VendingMachineHandler::coinArea);
        t.field("indicator", &VendingMachineHandler::indicator);
        t.field("indicatorSprite", &VendingMachineHandler::indicatorSprite);
        t.op("OnMouseDown", &VendingMachineHandler::OnMouseDown);
        t.op("OnMouseUp", &VendingMachineHandler::OnMouseUp);
    });
} // namespace

} // namespace game

/*
 * Turns a press into one dispense: the camera is stopped until release, this control's own
 * collider goes off, and the CandyMachineHandler on coinArea is told that its coin is used.
 */
#include "game/props/coins/CandyGeneratorHandler.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/input/CameraController.h"
#include "game/props/coins/CandyMachineHandler.h"

namespace game {

void CandyGeneratorHandler::OnMouseDown() {
    if (!enabled()) {
        return;
    }
    CameraController::stop = true;
    // The collider stays off until something enables it again, as the slot's Arm() does for the
    // dispensers in its machine list.
    if (auto* collider = GetComponent<engine::Collider2D>(); collider && collider->enabled()) {
        collider->setEnabled(false);
    }
    if (coinArea) {
        if (auto* slot = coinArea->GetComponent<CandyMachineHandler>()) {
            slot->CoinUsed();
        }
    }
}

void CandyGeneratorHandler::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered =
    engine::RegisterType<CandyGeneratorHandler, engine::Behaviour>("CandyGeneratorHandler", [](auto& t) {
        t.field("coinArea", &CandyGeneratorHandler::coinArea);
        t.op("OnMouseDown", &CandyGeneratorHandler::OnMouseDown);
        t.op("OnMouseUp", &CandyGeneratorHandler::OnMouseUp);
    });
} // namespace

} // namespace game

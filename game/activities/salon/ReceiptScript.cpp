/*
 * Turns a tap on a free-play receipt into an open chair: the press matches the receipt's own tag
 * against two job names, switches on that placing area's collider, clears the computer's
 * procedureOn flag and removes the receipt, while the release frees the camera.
 */
#include "game/activities/salon/ReceiptScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/activities/salon/ComputerSelectionScript.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/CameraController.h"

namespace game {

void ReceiptScript::OnMouseDown() {
    if (!enabled()) {
        return;
    }
    CameraController::stop = true;
    PlaySoundEffect(tapSound);
    // A tag that is neither of the two names opens no chair, yet the booking still ends and the
    // receipt is still destroyed.
    const std::string& job = gameObject().tag();
    if (job == "Pedicure") {
        SetColliderEnabled(pedicurePlacingArea.get(), true);
    } else if (job == "Hair Dry And Spa") {
        SetColliderEnabled(hairDryAndSpaPlacingArea.get(), true);
    }
    if (auto* booking = computer ? computer->GetComponent<ComputerSelectionScript>() : nullptr) {
        booking->procedureOn = false;
    }
    gameObject().SetActive(false);
    world().Destroy(gameObject());
}

void ReceiptScript::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered = engine::RegisterType<ReceiptScript, engine::Behaviour>("ReceiptScript", [](auto& t) {
    t.field("computer", &ReceiptScript::computer);
    t.field("pedicurePlacingArea", &ReceiptScript::pedicurePlacingArea);
    t.field("hairDryAndSpaPlacingArea", &ReceiptScript::hairDryAndSpaPlacingArea);
    t.field("tapSound", &ReceiptScript::tapSound);
    t.op("OnMouseDown", &ReceiptScript::OnMouseDown);
    t.op("OnMouseUp", &ReceiptScript::OnMouseUp);
});
} // namespace

} // namespace game

/*
 * Toggles a book object on each tap and switches the room's interactive items off while it is
 * open. The press decides by the shared isBookOpen flag, not by whether the book object is active.
 * It also stops the camera, which the release sets free again.
 */
#include "game/activities/boutique/CatalogueScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/input/CameraController.h"
#include "game/props/stateful/EnableDisableItems.h"

namespace game {

namespace {
// The room's freezer, on the main camera.
EnableDisableItems* RoomFreezer(engine::World& world) {
    // Null without a main camera or without the component on it; the book then still opens and
    // closes, but the room is not frozen.
    engine::Camera* camera = world.mainCamera();
    return camera ? camera->GetComponent<EnableDisableItems>() : nullptr;
}
} // namespace

void CatalogueScript::OnMouseDown() {
    CameraController::stop = true;
    PlaySoundEffect(tapSound);
    EnableDisableItems* freezer = RoomFreezer(world());
    if (isBookOpen) {
        isBookOpen = false;
        if (catalogueBook) {
            catalogueBook->SetActive(false);
        }
        if (freezer) {
            freezer->EnableInteractiveItems();
        }
        return;
    }
    isBookOpen = true;
    // The catalogue stops asking to be opened once it has been: its swing stays off for the visit.
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->setEnabled(false);
    }
    // This is the identity rotation, w first. With the animator off, the catalogue would otherwise
    // stay at whatever angle its swing had reached.
    transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (catalogueBook) {
        catalogueBook->SetActive(true);
    }
    if (freezer) {
        freezer->DisableInteractiveItems();
    }
}

void CatalogueScript::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered =
    engine::RegisterType<CatalogueScript, engine::Behaviour>("CatalogueScript", [](auto& t) {
        t.field("catalogueBook", &CatalogueScript::catalogueBook);
        t.field("tapSound", &CatalogueScript::tapSound);
        t.op("OnMouseDown", &CatalogueScript::OnMouseDown);
        t.op("OnMouseUp", &CatalogueScript::OnMouseUp);
    });
} // namespace

} // namespace game

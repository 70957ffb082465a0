/*
 * Keeps an elevator door's open flag, animation, sound and cabin collider in step. Start replays
 * the stored state through the same Open and Close that a tap uses, while only a tap writes the
 * state back. A press also raises the camera's shared stop flag, and the release lowers it again.
 */
#include "game/exits/ElevatorHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/input/CameraController.h"

namespace game {

namespace {
constexpr const char* kOpenKey = "isElevatorOpen";
}

void ElevatorHandler::Start() {
    const int stored = world().service<engine::Prefs>().GetInt(kOpenKey);
    // Any stored value other than 1 or 0 changes nothing, so isOpen and the cabin collider stay as
    // the scene set them.
    if (stored == 1) {
        Open();
    } else if (stored == 0) {
        Close();
    }
}

void ElevatorHandler::OnMouseDown() {
    CameraController::stop = true;
    if (isOpen) {
        Close();
    } else {
        Open();
    }
    // Open or Close has already flipped isOpen by now, so the new state is stored: a tap on a
    // closed door writes 1.
    world().service<engine::Prefs>().SetInt(kOpenKey, isOpen ? 1 : 0);
}

void ElevatorHandler::OnMouseUp() {
    CameraController::stop = false;
}

void ElevatorHandler::Open() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play("OpenElevator");
    }
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(openElevatorSound);
    }
    // The animator and the sound are optional; the collider and the flag are updated without them.
    SetCabinCollider(true);
    isOpen = true;
}

void ElevatorHandler::Close() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play("CloseElevator");
    }
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(closeElevatorSound);
    }
    SetCabinCollider(false);
    isOpen = false;
}

void ElevatorHandler::SetCabinCollider(bool enabled) {
    if (!placingArea) {
        return;
    }
    if (auto* collider = placingArea->GetComponent<engine::Collider2D>()) {
        collider->setEnabled(enabled);
    }
}

namespace {
const bool registered =
    engine::RegisterType<ElevatorHandler, engine::Behaviour>("ElevatorHandler", [](auto& t) {
        t.field("openElevatorSound", &ElevatorHandler::openElevatorSound);
        t.field("closeElevatorSound", &ElevatorHandler::closeElevatorSound);
        t.field("placingArea", &ElevatorHandler::placingArea);
        t.field("isOpen", &ElevatorHandler::isOpen);
    });
} // namespace

} // namespace game

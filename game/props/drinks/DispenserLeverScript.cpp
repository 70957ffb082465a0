#include "game/props/drinks/DispenserLeverScript.h"

#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/input/CameraController.h"
#include "game/props/drinks/WaterPouringScript.h"

namespace game {

void DispenserLeverScript::Start() {
    const int stored = world().service<engine::Prefs>().GetInt(gameObject().name());
    if (stored == 0) {
        isOpen = false;
    } else if (stored == 1) {
        isOpen = true;
    }
    // The glass under the tap may not have had its first frame yet; FillGlass runs its start-up
    // first, so it works on the stored level.
    UpdateGlass();
    StartSequence(ShowStoredPosition());
}

engine::Sequence DispenserLeverScript::ShowStoredPosition() {
    // The lever's picture and the running water are the lever's other behaviours, which flip with
    // each press; they start closed and follow the stored position from here, so nothing else (a
    // room file written at another moment) can make them disagree with it. A frame later, once
    // they have had their own first frame.
    co_await engine::NextFrame{};
    if (!isOpen) {
        co_return;
    }
    for (engine::Behaviour* other : gameObject().GetComponents<engine::Behaviour>()) {
        if (other != this && other->isActiveAndEnabled()) {
            other->OnMouseDown();
            other->OnMouseUp();
        }
    }
}

void DispenserLeverScript::UpdateGlass() {
    if (!glassChild || glassChild->childCount() == 0) {
        return;
    }
    engine::GameObject* point = glassChild->child(0);
    if (point->childCount() == 0) {
        return;
    }
    if (auto* tap = glassChild->GetComponent<WaterPouringScript>()) {
        tap->FillGlass(point);
    }
}

void DispenserLeverScript::OnMouseDown() {
    CameraController::stop = true;
    isOpen = !isOpen;
    UpdateGlass();
    world().service<engine::Prefs>().SetInt(gameObject().name(), isOpen ? 1 : 0);
}

void DispenserLeverScript::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered =
    engine::RegisterType<DispenserLeverScript, engine::Behaviour>("DispenserLeverScript", [](auto& t) {
        t.field("glassChild", &DispenserLeverScript::glassChild);
        t.field("isOpen", &DispenserLeverScript::isOpen);
    });
} // namespace

} // namespace game

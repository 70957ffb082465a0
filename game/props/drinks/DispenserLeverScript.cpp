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

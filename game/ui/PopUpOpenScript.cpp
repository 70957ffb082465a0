#include "game/ui/PopUpOpenScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/audio/SoundManager.h"
#include "game/input/CameraController.h"
#include "game/state/GameManager.h"
#include "game/ui/PopUpScript.h"

namespace game {

void PopUpOpenScript::OnMouseDown() {
    // Under another pop-up (the settings, the gate) the room is not the player's to touch.
    if (GameManager::gamePaused || !PopUpObject || PopUpObject->activeSelf()) {
        return;
    }
    CameraController::stop = true;
    PopUpObject->SetActive(true);
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayEffect(sounds->buttonClick);
    }
    // The pop-up thaws the room when it closes.
    if (auto* popUp = PopUpObject->GetComponent<PopUpScript>()) {
        popUp->room.Freeze(world());
    }
}

namespace {
const bool registered = engine::RegisterType<PopUpOpenScript, engine::Behaviour>(
    "PopUpOpenScript", [](auto& t) { t.field("PopUpObject", &PopUpOpenScript::PopUpObject); });
} // namespace

} // namespace game

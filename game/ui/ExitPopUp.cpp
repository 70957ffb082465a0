/*
 * Swaps the menu's buttons for a question panel and back. The back key opens the panel from
 * Update, and one helper switches panel, backdrop and buttons together. The answers arrive through
 * the two registered operations: one restores the menu, the other asks the device to quit.
 */
#include "game/ui/ExitPopUp.h"

#include "engine/core/Device.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}
} // namespace

void ExitPopUp::Start() {
    Show(ExitPopBg, false);
    Show(blackTexture, false);
}

void ExitPopUp::Update() {
    engine::Input& input = world().input();
    // Returning before ConsumeBackKey leaves the press to whatever else reads it this frame, such
    // as the pop-up that holds the pause.
    if (!input.backKeyDown() || GameManager::gamePaused || !ExitPopBg || ExitPopBg->activeSelf()) {
        return;
    }
    input.ConsumeBackKey();
    engine::Log::Info("Exit Button Pressed");
    ShowQuestion(true);
}

void ExitPopUp::PlayClick() {
    if (buttonAudioSource && buttonClickSound) {
        buttonAudioSource->PlayOneShot(buttonClickSound);
    }
}

void ExitPopUp::YesButton() {
    // Further presses before the program closes neither click nor ask to quit again.
    if (quitting_) {
        return;
    }
    quitting_ = true;
    PlayClick();
    // The one way the game closes: after this frame every behaviour puts its things away (a room
    // saves itself) and the store is written, then the program exits with 0.
    world().service<engine::Device>().Quit();
}

void ExitPopUp::NoButton() {
    PlayClick();
    ShowQuestion(false);
}

void ExitPopUp::ShowQuestion(bool shown) {
    Show(ExitPopBg, shown);
    Show(blackTexture, shown);
    for (const auto& button : arrayOfButtonsToHide) {
        // Closing shows each listed button whatever its state was before, so list only buttons the
        // menu normally shows.
        Show(button, !shown);
    }
}

namespace {
const bool registered = engine::RegisterType<ExitPopUp, engine::Behaviour>("ExitPopUp", [](auto& t) {
    t.field("ExitPopBg", &ExitPopUp::ExitPopBg);
    t.field("blackTexture", &ExitPopUp::blackTexture);
    t.field("arrayOfButtonsToHide", &ExitPopUp::arrayOfButtonsToHide);
    t.field("buttonAudioSource", &ExitPopUp::buttonAudioSource);
    t.field("buttonClickSound", &ExitPopUp::buttonClickSound);
    t.op("YesButton", &ExitPopUp::YesButton);
    t.op("NoButton", &ExitPopUp::NoButton);
});
} // namespace

} // namespace game

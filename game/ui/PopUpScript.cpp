/*
 * Leafs through a list of page sprites in one image and ends the hold on the room when the pop-up
 * is closed. Page changes go through ShowPage, which keeps the current page in index; the button
 * handlers then call UpdateButtons, which works from that index. The opener takes the hold in
 * room, and the close handler thaws it and lets the camera move again.
 */
#include "game/ui/PopUpScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManager.h"
#include "game/input/CameraController.h"

#include <algorithm>

namespace game {

namespace {
void SetInteractable(const engine::Handle<engine::GameObject>& object, bool interactable) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) {
        button->interactable = interactable;
    }
}
} // namespace

void PopUpScript::OnEnable() {
    // The buttons keep the states the scene gave them.
    ShowPage(0);
}

// Sets index before it looks at the image, so the page number moves even when there is no picture
// to show for it. With three pages, a request for 3 gives 2 and a request for -1 gives 0.
void PopUpScript::ShowPage(int page) {
    const int last = static_cast<int>(textSprite.size()) - 1;
    if (last < 0) {
        index = 0;
        return;
    }
    // Next on the last page, or previous on the first, stays where it is.
    index = std::clamp(page, 0, last);
    auto* image = textImage ? textImage->GetComponent<engine::Image>() : nullptr;
    if (!image || !textSprite[index]) {
        return;
    }
    image->sprite = textSprite[index];
    // Pages may differ in size; without this a page would be drawn in the rectangle of the one
    // before.
    if (auto* rect = textImage->GetComponent<engine::RectTransform>()) {
        rect->size = textSprite[index]->pixelSize;
    }
}

// With three pages, index 0 leaves only next usable, 1 leaves both and 2 only previous. An empty
// list gives last = -1, which disables both.
void PopUpScript::UpdateButtons() {
    const int last = static_cast<int>(textSprite.size()) - 1;
    SetInteractable(nextButton, index < last);
    SetInteractable(previousButton, index > 0);
}

void PopUpScript::PlayClick() {
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayEffect(sounds->buttonClick);
    }
}

void PopUpScript::OnNextButtonPressed() {
    PlayClick();
    ShowPage(index + 1);
    UpdateButtons();
}

void PopUpScript::OnPreviousButtonPressed() {
    PlayClick();
    ShowPage(index - 1);
    UpdateButtons();
}

void PopUpScript::OnCloseButtonPressed() {
    PlayClick();
    gameObject().SetActive(false);
    // Rewinds index and the buttons together for the next opening, because OnEnable resets the
    // page but not the buttons.
    ShowPage(0);
    UpdateButtons();
    room.Thaw();
    CameraController::stop = false;
}

namespace {
const bool registered = engine::RegisterType<PopUpScript, engine::Behaviour>("PopUpScript", [](auto& t) {
    t.field("textSprite", &PopUpScript::textSprite);
    t.field("textImage", &PopUpScript::textImage);
    t.field("nextButton", &PopUpScript::nextButton);
    t.field("previousButton", &PopUpScript::previousButton);
    t.field("index", &PopUpScript::index);
    t.op("OnNextButtonPressed", &PopUpScript::OnNextButtonPressed);
    t.op("OnPreviousButtonPressed", &PopUpScript::OnPreviousButtonPressed);
    t.op("OnCloseButtonPressed", &PopUpScript::OnCloseButtonPressed);
});
} // namespace

} // namespace game

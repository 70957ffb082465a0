#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "game/ui/RoomFreeze.h"

#include <memory>
#include <vector>

namespace game {

// A paged information pop-up: pictures shown one at a time in an image, leafed through with next
// and previous, closed with its close button. A PopUpOpenScript in the room opens it.
class PopUpScript : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> textSprite; // the pages, in order
    engine::Handle<engine::GameObject> textImage;                  // with the Image that shows the page
    engine::Handle<engine::GameObject> nextButton;
    engine::Handle<engine::GameObject> previousButton;
    int index = 0; // the page shown

    // Held from the opener's press until the pop-up closes.
    RoomFreeze room;

    // Shows the first page as it opens, so the frame it appears in already has it.
    void OnEnable() override;

    void OnNextButtonPressed();
    void OnPreviousButtonPressed();
    void OnCloseButtonPressed();

private:
    void ShowPage(int page);
    void UpdateButtons();
    void PlayClick();
};

} // namespace game

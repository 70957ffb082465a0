#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace game {

// The main menu's exit question, raised by the device's back key: "yes" quits the game, "no" puts
// the menu back. While another pop-up pauses the game (the settings, the grown-up gate) the back key
// is theirs.
class ExitPopUp : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> ExitPopBg;    // the question panel
    engine::Handle<engine::GameObject> blackTexture; // darkens the menu behind it, takes its touches
    std::vector<engine::Handle<engine::GameObject>> arrayOfButtonsToHide;
    engine::Handle<engine::AudioSource> buttonAudioSource;
    std::shared_ptr<const engine::AudioClip> buttonClickSound;

    void Start() override;
    void Update() override;

    void YesButton();
    void NoButton();

private:
    void ShowQuestion(bool shown);
    void PlayClick();

    bool quitting_ = false;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/state/SharedState.h"

#include <string>

namespace game {

// The main menu ("1. Main Menu Scene"): keeps the background music playing across scenes, brings the
// title and the buttons in one after another, and answers the menu's buttons (play, rate us, the
// privacy panel, the website). Rate us and the website open only after the grown-up gate.
class MainMenuScript : public engine::Behaviour {
public:
    // The music object that plays on through every scene until the menu is opened again.
    static inline engine::Handle<engine::GameObject>& bgMusic = sharedState.bgMusic;

    // The buttons carry a Button and an Animator; the animators start disabled and the play and
    // rate-us buttons start not interactable, until the intro has brought them in.
    engine::Handle<engine::GameObject> title;
    engine::Handle<engine::GameObject> playButton;
    engine::Handle<engine::GameObject> rateUsbutton;
    engine::Handle<engine::GameObject> ppbutton;
    engine::Handle<engine::GameObject> settingbutton;
    engine::Handle<engine::GameObject> exit;
    engine::Handle<engine::GameObject> privacyPolicy;
    engine::Handle<engine::GameObject> bgMusicInstance; // "BGMusic", with an AudioSource
    std::string rateUsLink;                             // the game's package identifier in the store
    std::string websiteLink;
    bool opened = false; // the privacy panel is shown

    void Start() override;

    // Makes `music` the music that plays on through every scene, at the music switch's volume.
    static void KeepAsBackgroundMusic(engine::GameObject& music);

    void OnClickPlayButton();
    void OnClickRateUs();
    void OnClickPP();
    void WebsiteButtonPressed();

private:
    void ShowPlayButton();
    void ShowRateUsButton();
    void FinishIntro();

    bool leaving_ = false;
};

} // namespace game

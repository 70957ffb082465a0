#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundManager.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

// In every scene with interface buttons. It gives the buttons their press effects (a random click,
// a random burst at the pressed button, a cheer half a second later unless the button is tagged
// "Ignore"; a "MainMenuButton" freezes the menu while the scene is left), sets the scene's
// advertisement policy (whether the banner shows here, whether the next loading screen shows an
// interstitial), and in the main menu starts the advertisement wrapper when a network is there and,
// until it has been accepted once, holds the menu behind the privacy pop-up.
//
// It never records consent to personalised advertising: "ConsentSet" is written only by the consent
// panel, which a grown-up reaches through the gate (ConcentAndPolicy). The privacy pop-up records
// only that it was accepted ("Consent").
class UIEffectAndAdsScript : public engine::Behaviour {
public:
    static constexpr const char* kMainMenuButtonTag = "MainMenuButton";
    static constexpr const char* kIgnoreTag = "Ignore";

    std::vector<engine::Handle<engine::GameObject>> UIButtons; // index = PlaySound's argument
    std::vector<engine::Handle<engine::GameObject>> UIImage;   // optional effect positions
    std::vector<ClipPtr> audioClipList;                        // clicks
    std::vector<ClipPtr> cheerUpSounds;
    std::vector<engine::Handle<engine::ParticleSystem>> effectPS;
    engine::Handle<engine::GameObject> personalizeObjectPopUp;
    engine::Handle<engine::GameObject> exitPopUp;
    engine::Handle<engine::GameObject> websiteButton;
    std::string websiteLink;
    bool showBannerAd = false;
    bool showInterstitialAds = false;

    std::vector<int> buttonsWhichAreFalse; // hidden when the buttons were taken down
    std::vector<engine::Handle<engine::AudioSource>> audios;

    void Start() override;

    void PlaySound(int buttonIndex);
    void PrivacyPolicyButtonPressed();
    void PrivacyPolicyPopUpButtonPressed();
    void WebsiteButtonPressed();
    void CheerSound();

    void TakeButtonsDown();
    void BringButtonsBack();
    bool isPrivacyShowing() const { return privacyShowing_; }

private:
    engine::Sequence PrivacySequence();
    // One of the clicks: the pop-up's own buttons answer with it too.
    void Click();
    void MuteRoomSounds(bool mute);

    bool privacyShowing_ = false;
};

} // namespace game

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>

namespace game {

// The grown-ups' advertising choice: the consent question (accept or decline personalised
// advertising) and the privacy text. The question never opens by itself and never on a child's tap:
// its button opens it through the grown-up gate (OpenConsentPanel). The answer is "ConsentSet" (1
// accepted, 0 declined); the wrapper hears of it at once, so the next requests follow it, and starts
// when a network is there.
class ConcentAndPolicy : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> consentPanel;
    engine::Handle<engine::GameObject> privacyPanel;
    // Every button of the panel clicks, on its own source (the sound switch mutes it with the rest).
    engine::Handle<engine::AudioSource> buttonAudioSource;
    std::shared_ptr<const engine::AudioClip> buttonClickSound;

    void Start() override;

    // Bound to the grown-ups' button: the question, after the gate.
    void OpenConsentPanel();
    void Accept();
    void Decline();
    void ShowPrivacy();
    void PrivacyOkay();

private:
    void Answer(int consent);
    void Click();
    void InitializeAdsIfOnline();
};

} // namespace game

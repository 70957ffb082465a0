/*
 * Asks for the advertising consent, stores the answer under "ConsentSet" and starts the
 * advertisements if the device is online. An answer found at Start leads straight to that;
 * otherwise OpenConsentPanel brings up the question behind the grown-up gate, and Accept or
 * Decline ends in Answer. The privacy panel is only shown and hidden and changes no setting.
 */
#include "game/ads/ConcentAndPolicy.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/state/GameManager.h"
#include "game/state/WayOut.h"

namespace game {

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}
} // namespace

void ConcentAndPolicy::Start() {
    // The question waits for a grown-up; an answer given before starts the advertisements.
    Show(consentPanel, false);
    // The key's presence decides, not its value: a stored 0 leads to the initialisation just as a
    // 1 does.
    if (world().service<engine::Prefs>().HasKey("ConsentSet")) {
        InitializeAdsIfOnline();
    }
}

// Offline or without a network instance this does nothing and leaves mobAdsInitialized as it was.
// Nothing here waits for a connection; the next try comes with the next Start or answer.
void ConcentAndPolicy::InitializeAdsIfOnline() {
    if (world().service<engine::Device>().networkReachable() && MobAdsNetwork::instance) {
        MobAdsNetwork::instance->InitializeAds();
        GameManager::mobAdsInitialized = true;
    }
}

void ConcentAndPolicy::Click() {
    if (buttonAudioSource && buttonClickSound) {
        buttonAudioSource->PlayOneShot(buttonClickSound);
    }
}

void ConcentAndPolicy::OpenConsentPanel() {
    Click();
    // The gate's callback gets its own handle to the panel instead of `this`, so it does not
    // depend on this component still being there when the gate is passed.
    engine::Handle<engine::GameObject> panel = consentPanel;
    (void)WayOut::AfterGrownUpGate(world(), [panel] { Show(panel, true); });
}

// The answer is stored before the network hears of the change and before the initialisation, so
// code that reads the key in either call finds the new value. ConsentChanged is called offline
// too.
void ConcentAndPolicy::Answer(int consent) {
    Click();
    world().service<engine::Prefs>().SetInt("ConsentSet", consent);
    Show(consentPanel, false);
    if (MobAdsNetwork::instance) {
        MobAdsNetwork::instance->ConsentChanged();
    }
    InitializeAdsIfOnline();
}

void ConcentAndPolicy::Accept() {
    Answer(1);
}
void ConcentAndPolicy::Decline() {
    Answer(0);
}
void ConcentAndPolicy::ShowPrivacy() {
    Click();
    Show(privacyPanel, true);
}

void ConcentAndPolicy::PrivacyOkay() {
    Click();
    Show(privacyPanel, false);
}

namespace {
// Answer is left out because it needs a value; buttons reach it through Accept, which passes 1,
// and Decline, which passes 0.
const bool registered =
    engine::RegisterType<ConcentAndPolicy, engine::Behaviour>("ConcentAndPolicy", [](auto& t) {
        t.field("consentPanel", &ConcentAndPolicy::consentPanel);
        t.field("privacyPanel", &ConcentAndPolicy::privacyPanel);
        t.field("buttonAudioSource", &ConcentAndPolicy::buttonAudioSource);
        t.field("buttonClickSound", &ConcentAndPolicy::buttonClickSound);
        t.op("OpenConsentPanel", &ConcentAndPolicy::OpenConsentPanel);
        t.op("Accept", &ConcentAndPolicy::Accept);
        t.op("Decline", &ConcentAndPolicy::Decline);
        t.op("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy);
        t.op("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
    });
} // namespace

} // namespace game

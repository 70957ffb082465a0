/*
 * Prepares a scene's advertising and its main menu buttons, runs the privacy pop-up and answers
 * button presses with sounds and effects. On the main menu Start takes the buttons down and then
 * either brings them straight back or starts PrivacySequence, which shows the pop-up and stops
 * time until it is answered. Buttons found inactive are remembered by index in
 * buttonsWhichAreFalse, so BringButtonsBack leaves them off. PlaySound takes the index of the
 * pressed button and uses it for both the button and the place of its effect.
 */
#include "game/ui/UIEffectAndAdsScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"
#include "engine/core/World.h"
#include "engine/driver/ComponentState.h"
#include "engine/ui/Button.h"
#include "game/ProjectSettings.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/state/GameManager.h"
#include "game/state/WayOut.h"

#include <algorithm>

namespace game {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Returns a random entry, or null for an empty list, which callers must check. The pointer leads
// into the list itself, so it holds only while the list is unchanged. The list's size is passed as
// the upper bound, which relies on RandomRange leaving that bound out: three entries give 0, 1 or
// 2.
template <class T> const T* Pick(engine::World& world, const std::vector<T>& list) {
    if (list.empty()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(world.RandomRange(0, static_cast<int>(list.size())))];
}

} // namespace

void UIEffectAndAdsScript::Start() {
    const bool network = world().service<engine::Device>().networkReachable();
    if (world().scenes().activeSceneName() == scenes::kMainMenu) {
        // The wrapper starts with the network. Consent to personalised advertising is not assumed:
        // without "ConsentSet" = 1 from the grown-ups' panel every request is non-personalised.
        if (network && MobAdsNetwork::instance) {
            MobAdsNetwork::instance->InitializeAds();
            GameManager::mobAdsInitialized = true;
        }
        // Runs in both cases below. When no pop-up is due, BringButtonsBack follows at once, and
        // the net effect is that the inactive buttons have been recorded.
        TakeButtonsDown();
        // Answering the pop-up stores 1 under this key, so it does not come up by itself again.
        if (world().service<engine::Prefs>().GetInt("Consent") == 0 && GameManager::showPopUp) {
            StartSequence(PrivacySequence());
        } else {
            BringButtonsBack();
        }
    }
    GameManager::showAds = network && showInterstitialAds;
    // Tested after the main menu block, which may just have set mobAdsInitialized, so the banner
    // is settled in the same call.
    if (GameManager::mobAdsInitialized && MobAdsNetwork::instance) {
        if (!showBannerAd) {
            MobAdsNetwork::instance->HideBanner();
            GameManager::isBannerHide = true;
        } else if (GameManager::isBannerHide) {
            // The banner is asked for only after an earlier scene hid it; one that is already up
            // is left alone.
            MobAdsNetwork::instance->showBanner();
            GameManager::isBannerHide = false;
        }
    }
}

// Records which buttons were inactive before it switches them all off. With buttons on, off, on it
// stores index 1, and BringButtonsBack then turns on 0 and 2. It expects the buttons in their own
// states: called again before BringButtonsBack, it would record the ones it had switched off
// itself.
void UIEffectAndAdsScript::TakeButtonsDown() {
    for (std::size_t i = 0; i < UIButtons.size(); ++i) {
        const auto& button = UIButtons[i];
        if (!button) {
            continue;
        }
        // The search keeps an index from being stored twice when the pop-up is opened again, or
        // when the scene already listed it.
        if (!button->activeSelf() && std::find(buttonsWhichAreFalse.begin(), buttonsWhichAreFalse.end(),
                                               static_cast<int>(i)) == buttonsWhichAreFalse.end()) {
            buttonsWhichAreFalse.push_back(static_cast<int>(i));
        }
        button->SetActive(false);
    }
}

void UIEffectAndAdsScript::BringButtonsBack() {
    for (std::size_t i = 0; i < UIButtons.size(); ++i) {
        if (std::find(buttonsWhichAreFalse.begin(), buttonsWhichAreFalse.end(), static_cast<int>(i)) ==
            buttonsWhichAreFalse.end()) {
            Show(UIButtons[i], true);
        }
    }
}

// Leaves the music and the sound manager's source untouched, so clicks are still heard under the
// pop-up. Unlisted here, those two are also absent from audios.
void UIEffectAndAdsScript::MuteRoomSounds(bool mute) {
    audios.clear();
    for (engine::AudioSource* source : world().FindObjectsOfType<engine::AudioSource>(true)) {
        const std::string& name = source->gameObject().name();
        if (name != "BGMusic" && name != "SoundManager") {
            audios.emplace_back(source);
            // Muted rather than set to a volume, so each keeps the volume its scene gave it; the
            // sound switch still decides when they come back.
            source->mute = mute || !GameManager::soundState;
        }
    }
}

engine::Sequence UIEffectAndAdsScript::PrivacySequence() {
    // The wait comes before the time scale is set to 0 below; until it ends the menu runs on with
    // its buttons down.
    co_await engine::Wait{1.0f};
    MuteRoomSounds(true);
    Show(personalizeObjectPopUp, true);
    Show(websiteButton, false);
    Show(exitPopUp, false);
    privacyShowing_ = true;
    world().time().setTimeScale(0.0f);
}

void UIEffectAndAdsScript::Click() {
    if (const ClipPtr* clip = Pick(world(), audioClipList); clip && SoundManager::instance) {
        SoundManager::instance->PlayEffect(*clip);
    }
}

// Closes the pop-up whichever way it was opened. If PrivacyPolicyButtonPressed opened it, time was
// not stopped by that, and setting the scale to 1 and refreshing the mutes does no more than
// confirm the running state.
void UIEffectAndAdsScript::PrivacyPolicyPopUpButtonPressed() {
    Click();
    Show(personalizeObjectPopUp, false);
    Show(websiteButton, true);
    BringButtonsBack();
    Show(exitPopUp, true);
    world().service<engine::Prefs>().SetInt("Consent", 1);
    world().time().setTimeScale(1.0f);
    MuteRoomSounds(false);
    privacyShowing_ = false;
}

// Opened by hand, the pop-up leaves time and the room's sounds as they are, unlike in
// PrivacySequence.
void UIEffectAndAdsScript::PrivacyPolicyButtonPressed() {
    Click();
    TakeButtonsDown();
    Show(personalizeObjectPopUp, true);
    Show(exitPopUp, false);
    privacyShowing_ = true;
}

void UIEffectAndAdsScript::WebsiteButtonPressed() {
    Click();
    (void)WayOut::OpenLink(world(), websiteLink);
}

void UIEffectAndAdsScript::CheerSound() {
    if (const ClipPtr* clip = Pick(world(), cheerUpSounds); clip && SoundManager::instance) {
        SoundManager::instance->PlayEffect(*clip);
    }
}

void UIEffectAndAdsScript::PlaySound(int buttonIndex) {
    Click();
    // An index outside the list gives null instead of reading past the end. With three buttons,
    // index 5 still clicks, cheers and stops the loop, but shows no effect and locks no buttons.
    const auto at = [&](const std::vector<engine::Handle<engine::GameObject>>& list) -> engine::GameObject* {
        return buttonIndex >= 0 && buttonIndex < static_cast<int>(list.size())
                   ? list[static_cast<std::size_t>(buttonIndex)].get()
                   : nullptr;
    };
    engine::GameObject* pressed = at(UIButtons);
    // The effect appears at the button itself unless the scene lists separate places; then the
    // same index picks from that list, and an index beyond its end means no effect.
    engine::GameObject* place = UIImage.empty() ? pressed : at(UIImage);
    if (const auto* effect = Pick(world(), effectPS); effect && *effect && place) {
        (*effect)->transform().setPosition(place->transform().position());
        (*effect)->Play();
    }
    if (pressed && pressed->tag() == kMainMenuButtonTag) {
        // The scene is being left: every button stops where it is and takes no more presses.
        for (const auto& button : UIButtons) {
            if (!button) {
                continue;
            }
            // An animation may have left the button at another scale, so it is set back to 1 and
            // the animator is switched off to keep it there.
            button->transform().setLocalScale({1.0f, 1.0f, 1.0f});
            if (auto* animator = button->GetComponent<engine::Animator>()) {
                animator->setEnabled(false);
            }
            if (auto* b = button->GetComponent<engine::Button>()) {
                b->interactable = false;
            }
        }
    }
    // A button with kIgnoreTag gets its click but no cheer; for the others the cheer follows half
    // a second later, after the click. Invoke is given the method's name as text, so a rename has
    // to be made here and in the registration below.
    if (!pressed || pressed->tag() != kIgnoreTag) {
        Invoke("CheerSound", 0.5f);
    }
    if (SoundManager::instance) {
        SoundManager::instance->StopLoop();
    }
}

namespace {
const bool dumped = engine::RegisterComponentState<UIEffectAndAdsScript>(
    [](const UIEffectAndAdsScript& s, nlohmann::json& state) {
        state["isPrivacyShowing"] = s.isPrivacyShowing();
    });
const bool registered =
    engine::RegisterType<UIEffectAndAdsScript, engine::Behaviour>("UIEffectAndAdsScript", [](auto& t) {
        t.field("UIButtons", &UIEffectAndAdsScript::UIButtons);
        t.field("UIImage", &UIEffectAndAdsScript::UIImage);
        t.field("audioClipList", &UIEffectAndAdsScript::audioClipList);
        t.field("cheerUpSounds", &UIEffectAndAdsScript::cheerUpSounds);
        t.field("effectPS", &UIEffectAndAdsScript::effectPS);
        t.field("personalizeObjectPopUp", &UIEffectAndAdsScript::personalizeObjectPopUp);
        t.field("exitPopUp", &UIEffectAndAdsScript::exitPopUp);
        t.field("websiteButton", &UIEffectAndAdsScript::websiteButton);
        t.field("websiteLink", &UIEffectAndAdsScript::websiteLink);
        t.field("showBannerAd", &UIEffectAndAdsScript::showBannerAd);
        t.field("showInterstitialAds", &UIEffectAndAdsScript::showInterstitialAds);
        // Registered as a field, so a scene can name buttons that BringButtonsBack must leave off
        // even if they were active at the start.
        t.field("buttonsWhichAreFalse", &UIEffectAndAdsScript::buttonsWhichAreFalse);
        t.op("PlaySound", &UIEffectAndAdsScript::PlaySound);
        t.op("PrivacyPolicyButtonPressed", &UIEffectAndAdsScript::PrivacyPolicyButtonPressed);
        t.op("PrivacyPolicyPopUpButtonPressed", &UIEffectAndAdsScript::PrivacyPolicyPopUpButtonPressed);
        t.op("WebsiteButtonPressed", &UIEffectAndAdsScript::WebsiteButtonPressed);
        t.op("CheerSound", &UIEffectAndAdsScript::CheerSound);
    });
} // namespace

} // namespace game

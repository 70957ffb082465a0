/*
 * Opens and closes the settings pop-up, works the music and sound switches and takes the player
 * back to the main menu. Opening locks the scene's other buttons, freezes the room, silences its
 * sounds and stops time; closing undoes this. A switch press redraws the switch through
 * ShowSwitch, reaches the audio sources through SwitchSources and is kept in GameManager, from
 * which Start sets up the next scene. Once home is pressed, leaving_ turns away further presses
 * while the GoHome sequence runs.
 */
#include "game/ui/SettingScript.h"

#include "engine/core/Device.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ProjectSettings.h"
#include "game/audio/SoundManager.h"
#include "game/input/CameraController.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

void SetInteractable(const engine::Handle<engine::GameObject>& object, bool interactable) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) {
        button->interactable = interactable;
    }
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

} // namespace

// Music and NotMusic together cover all the sources found, with no overlap, so the two calls bring
// the whole scene into line with the switches.
void SettingScript::Start() {
    ShowSwitch(musicButton, musicSprite, GameManager::musicState);
    SwitchSources(Sources::Music, GameManager::musicState);
    ShowSwitch(soundButton, soundSprite, GameManager::soundState);
    SwitchSources(Sources::NotMusic, GameManager::soundState);
}

// A source on "BGMusic" answers only to Music, and by volume. One on "SoundManager" answers to
// NotMusic and SoundManager, and one of any other name to NotMusic and RoomSounds, both by mute.
// The list in audios is rebuilt on each call, so it also takes in sources created since the last
// one.
void SettingScript::SwitchSources(Sources which, bool on) {
    audios.clear();
    for (engine::AudioSource* source : world().FindObjectsOfType<engine::AudioSource>(true)) {
        audios.emplace_back(source);
    }
    for (const engine::Handle<engine::AudioSource>& handle : audios) {
        engine::AudioSource* source = handle.get();
        if (!source) {
            continue;
        }
        const std::string& name = source->gameObject().name();
        const bool music = name == kMusicObject;
        const bool soundManager = name == kSoundManagerObject;
        switch (which) {
        case Sources::Music:
            if (music) {
                source->volume = on ? GameManager::bgMusicVolume : 0.0f;
            }
            break;
        case Sources::NotMusic:
            if (!music) {
                source->mute = !on;
            }
            break;
        case Sources::SoundManager:
            if (soundManager) {
                source->mute = !on;
            }
            break;
        case Sources::RoomSounds:
            if (!music && !soundManager) {
                source->mute = !on;
            }
            break;
        }
    }
}

void SettingScript::ShowSwitch(const engine::Handle<engine::GameObject>& button,
                               const std::vector<SpritePtr>& sprites, bool on) {
    if (!button) {
        return;
    }
    // The two styles are tested separately, so a scene that sets both flags gets both changes.
    if (isSpriteBased) {
        const std::size_t entry = on ? 0 : 1;
        auto* image = button->GetComponent<engine::Image>();
        // A list that is too short leaves the old picture: with one sprite, "off" asks for entry
        // 1, and 1 < 1 fails.
        if (image && entry < sprites.size() && sprites[entry]) {
            image->sprite = sprites[entry];
            // The picture at its own size.
            if (auto* rect = button->GetComponent<engine::RectTransform>()) {
                rect->size = sprites[entry]->pixelSize;
            }
        }
    }
    if (isBarBased) {
        button->transform().setLocalPosition(on ? kKnobOn : kKnobOff);
    }
}

void SettingScript::HoldControlButtons() {
    if (!controlButtonsUsable_.empty()) {
        return; // already held: keep the states from before the first opening
    }
    for (const auto& object : controlButtons) {
        const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        // An entry is stored even for a missing object or one without a Button (as false), so that
        // positions here match those in controlButtons. The state must be read before the next
        // line overwrites it.
        controlButtonsUsable_.push_back(button && button->interactable);
        SetInteractable(object, false);
    }
}

void SettingScript::ReleaseControlButtons() {
    // With nothing held the list of states is empty and no button is touched.
    for (std::size_t i = 0; i < controlButtons.size() && i < controlButtonsUsable_.size(); ++i) {
        SetInteractable(controlButtons[i], controlButtonsUsable_[i]);
    }
    // The empty list is also the mark that nothing is held; if it stayed filled, the next opening
    // would return early and leave the buttons usable.
    controlButtonsUsable_.clear();
}

void SettingScript::PlayClick() {
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayEffect(sounds->buttonClick);
    }
}

void SettingScript::SettingButtonPressed() {
    if (leaving_) {
        return;
    }
    if (settingPopUpEnabled) {
        ClosePopUp();
    } else {
        OpenPopUp();
    }
    // Can be heard in both directions, because opening mutes only RoomSounds and leaves the sound
    // manager's source as it was.
    PlayClick();
}

void SettingScript::OpenPopUp() {
    settingPopUpEnabled = true;
    HoldControlButtons();
    room_.Freeze(world());
    // The room's own sounds fall silent; the music and the clicks stay.
    SwitchSources(Sources::RoomSounds, false);
    Show(settingPopUp, true);
    GameManager::gamePaused = true;
    // The main menu's camera flag is left alone here and in ClosePopUp; the two conditions must
    // stay the same, or the camera would stay held after closing.
    if (world().scenes().activeSceneName() != scenes::kMainMenu) {
        CameraController::stop = true;
    }
    world().time().setTimeScale(0.0f);
}

void SettingScript::ClosePopUp() {
    world().time().setTimeScale(1.0f);
    settingPopUpEnabled = false;
    Show(settingPopUp, false);
    GameManager::gamePaused = false;
    room_.Thaw();
    if (world().scenes().activeSceneName() != scenes::kMainMenu) {
        CameraController::stop = false;
    }
    // If sound was switched off while the pop-up was open, the room's sources stay muted after it
    // closes.
    if (GameManager::soundState) {
        SwitchSources(Sources::RoomSounds, true);
    }
    ReleaseControlButtons();
}

void SettingScript::OnDisable() {
    // Only what would outlive the scene: the next scene applies the switches itself.
    if (settingPopUpEnabled && !leaving_) {
        settingPopUpEnabled = false;
        world().time().setTimeScale(1.0f);
        GameManager::gamePaused = false;
        CameraController::stop = false;
        room_.Thaw();
    }
}

void SettingScript::SoundButtonPressed() {
    if (leaving_) {
        return;
    }
    // Switching off mutes the click channel as well, so this branch plays no click.
    if (GameManager::soundState) {
        ShowSwitch(soundButton, soundSprite, false);
        SwitchSources(Sources::NotMusic, false);
        GameManager::soundState = false;
        return;
    }
    ShowSwitch(soundButton, soundSprite, true);
    // Only the clicks come back at once; the room's sounds wait for the pop-up to close.
    SwitchSources(Sources::SoundManager, true);
    // Comes after the unmuting above, since the sound manager's source was muted along with the
    // others when sound went off.
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayEffect(soundOnPlay);
    }
    GameManager::soundState = true;
}

void SettingScript::MusicButtonPressed() {
    if (leaving_) {
        return;
    }
    const bool on = !GameManager::musicState;
    ShowSwitch(musicButton, musicSprite, on);
    SwitchSources(Sources::Music, on);
    GameManager::musicState = on;
    PlayClick();
}

void SettingScript::HomeButtonPressed() {
    if (leaving_) {
        return;
    }
    // Set first, so that no other handler can reopen or close the pop-up while the sequence is on
    // its way. The controlButtons stay locked, because ReleaseControlButtons is called only from
    // ClosePopUp.
    leaving_ = true;
    PlayClick();
    // The open pop-up had stopped time; it has to run again for GoHome, whose first step is a
    // plain Wait and not a WaitRealtime.
    world().time().setTimeScale(1.0f);
    for (const auto* button : {&crossButton, &homeButton, &soundButton, &musicButton}) {
        SetInteractable(*button, false);
    }
    // The loading screen on the way to the menu asks for an interstitial when there is a network.
    GameManager::showAds = world().service<engine::Device>().networkReachable();
    GameManager::gamePaused = false;
    StartSequence(GoHome());
}

// Runs in a fixed order: a pause of 0.6 seconds, the fade, the thaw, the save and then the loading
// scene. ScreenFader and the saver are optional; a scene without them still gets to the menu.
engine::Sequence SettingScript::GoHome() {
    co_await engine::Wait{0.6f};
    if (ScreenFader::instance) {
        ScreenFader::instance->FadingDirection = 1;
    }
    // The room is thawed before the save below, so items that the freezer switched off are on
    // again when SaveTheState runs.
    room_.Thaw();
    for (const auto& object : buttonsToDisable) {
        Show(object, false);
    }
    // The town map keeps no room file.
    if (world().scenes().activeSceneName() != scenes::kTownMap) {
        if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) {
            saver->SaveTheState();
        }
    }
    // FadingSpeed serves here as a number of seconds, giving the fade time to run before the scene
    // changes; 0.8 takes its place when there is no fader.
    const float speed = ScreenFader::instance ? ScreenFader::instance->FadingSpeed : 0.8f;
    co_await engine::WaitRealtime{speed};
    LoadingScene::LoadScene(world(), scenes::NumberOf(scenes::kMainMenu));
}

namespace {
const bool registered = engine::RegisterType<SettingScript, engine::Behaviour>("SettingScript", [](auto& t) {
    t.field("settingPopUp", &SettingScript::settingPopUp);
    t.field("soundButton", &SettingScript::soundButton);
    t.field("musicButton", &SettingScript::musicButton);
    t.field("crossButton", &SettingScript::crossButton);
    t.field("homeButton", &SettingScript::homeButton);
    t.field("soundSprite", &SettingScript::soundSprite);
    t.field("musicSprite", &SettingScript::musicSprite);
    t.field("isSpriteBased", &SettingScript::isSpriteBased);
    t.field("isBarBased", &SettingScript::isBarBased);
    t.field("soundOnPlay", &SettingScript::soundOnPlay);
    t.field("controlButtons", &SettingScript::controlButtons);
    t.field("buttonsToDisable", &SettingScript::buttonsToDisable);
    t.field("settingPopUpEnabled", &SettingScript::settingPopUpEnabled);
    t.op("SettingButtonPressed", &SettingScript::SettingButtonPressed);
    t.op("SoundButtonPressed", &SettingScript::SoundButtonPressed);
    t.op("MusicButtonPressed", &SettingScript::MusicButtonPressed);
    t.op("HomeButtonPressed", &SettingScript::HomeButtonPressed);
});
} // namespace

} // namespace game

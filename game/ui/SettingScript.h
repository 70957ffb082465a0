#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/Sprite.h"
#include "game/ui/RoomFreeze.h"

#include <memory>
#include <vector>

namespace game {

// The settings pop-up of a scene with a settings button: a music switch, a sound switch, home (back
// to the main menu) and close. It pauses the game while open. The background music ("BGMusic") is
// switched by its volume (GameManager::bgMusicVolume or 0); every other sound source of the scene by
// muting it, so that each keeps the volume its scene gave it (the town's engine hums sit at 0.25).
// Sources are told apart by the names of their objects: the sound manager's own source
// ("SoundManager", the click channel) stays on while the pop-up is open, the room's other sources fall
// silent until it closes. The switches are GameManager's musicState and soundState: they hold for the
// run, and every scene's first frame applies them. Sources are searched for only when a switch is
// pressed, the pop-up opens or closes, and on the first frame.
//
// Each switch is drawn in one of two styles, chosen per scene: a button whose picture changes
// (isSpriteBased: entry 0 of its list is on, entry 1 off) or a knob that slides along a bar
// (isBarBased: x 44 on, 160 off).
class SettingScript : public engine::Behaviour {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // The objects the volumes are told apart by.
    static constexpr const char* kMusicObject = "BGMusic";
    static constexpr const char* kSoundManagerObject = "SoundManager";
    // The knob's local positions in bar style.
    static constexpr glm::vec3 kKnobOn{44.0f, -4.0f, 0.0f};
    static constexpr glm::vec3 kKnobOff{160.0f, -4.0f, 0.0f};

    engine::Handle<engine::GameObject> settingPopUp;
    // With a Button and an Image (in bar style, the knobs).
    engine::Handle<engine::GameObject> soundButton;
    engine::Handle<engine::GameObject> musicButton;
    engine::Handle<engine::GameObject> crossButton;
    engine::Handle<engine::GameObject> homeButton;
    std::vector<SpritePtr> soundSprite; // sprite style: 0 on, 1 off
    std::vector<SpritePtr> musicSprite;
    bool isSpriteBased = false;
    bool isBarBased = false;
    std::shared_ptr<const engine::AudioClip> soundOnPlay; // confirms that sound is back on
    // The scene's other buttons: not usable while the pop-up is open.
    std::vector<engine::Handle<engine::GameObject>> controlButtons;
    // Hidden when the home button leaves the scene.
    std::vector<engine::Handle<engine::GameObject>> buttonsToDisable;
    bool settingPopUpEnabled = false;

    // The sound sources found at the last search.
    std::vector<engine::Handle<engine::AudioSource>> audios;

    void Start() override;

    // Bound to the settings button and to the close button: opens or closes the pop-up.
    void SettingButtonPressed();
    void SoundButtonPressed();
    void MusicButtonPressed();
    void HomeButtonPressed();

protected:
    // Leaving the scene with the pop-up open (the back key of a room) must not leave the next scene
    // paused.
    void OnDisable() override;

private:
    // Which sources a change of the switches reaches, by the name of their object.
    enum class Sources { Music, NotMusic, SoundManager, RoomSounds };

    void OpenPopUp();
    void ClosePopUp();
    // Searches the scene's sound sources again and switches those of `which` on or off.
    void SwitchSources(Sources which, bool on);
    void ShowSwitch(const engine::Handle<engine::GameObject>& button, const std::vector<SpritePtr>& sprites,
                    bool on);
    // Opening makes the scene's other buttons unusable; closing gives each back the state it had, so
    // a button its room holds locked (an activity's next button, a checklist mid-tick) stays locked.
    void HoldControlButtons();
    void ReleaseControlButtons();
    void PlayClick();
    engine::Sequence GoHome();

    RoomFreeze room_;
    bool leaving_ = false;
    std::vector<bool> controlButtonsUsable_; // as they were when the pop-up opened
};

} // namespace game

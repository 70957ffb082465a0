#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SettingScript.h"
#include "tests/game/exits/ExitsFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace game::test {

// A scene with what a pop-up works with: the standing objects of a room (camera, controller, freezer,
// sound manager with its effect source on "SoundManager" and its loop on "Loop", saver, fader), the
// music ("BGMusic" at 0.5), a room's own loop ("Piano" at 0.7), an inactive template with a quiet
// source ("Car Template" at 0.25: copies made later take its settings), the scene's other button, and
// a settings pop-up built in code in the style asked for.
class PopUpFixture : public ExitsFixture {
protected:
    struct Scene {
        engine::AudioSource* music = nullptr;
        engine::AudioSource* piano = nullptr;
        engine::AudioSource* carTemplate = nullptr;
        engine::GameObject* otherButton = nullptr;
        SettingScript* settings = nullptr;
    };

    // Opens `name` with the pop-up; its first frame has run.
    void OpenWithSettings(const std::string& name, bool barStyle = true) {
        Open(name, [this, barStyle](engine::World& w) { Build(w, barStyle); });
    }

    static engine::AudioSource& AddSource(engine::World& w, const std::string& name, float volume,
                                          bool loop) {
        auto& source = w.CreateObject(name).AddComponent<engine::AudioSource>();
        source.volume = volume;
        source.loop = loop;
        return source;
    }

    static engine::GameObject& MakeButton(engine::World& w, const std::string& name,
                                          engine::GameObject* parent) {
        engine::GameObject& object = w.CreateObject(name, parent);
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>();
        return object;
    }

    std::shared_ptr<const engine::Sprite> Sprite(const std::string& path) {
        return world.service<engine::Assets>().Load<engine::Sprite>(path);
    }

    void Build(engine::World& w, bool barStyle) {
        scene.music = &AddSource(w, "BGMusic", 0.5f, true);
        scene.piano = &AddSource(w, "Piano", 0.7f, true);
        scene.carTemplate = &AddSource(w, "Car Template", 0.25f, true);
        scene.carTemplate->gameObject().SetActive(false);
        scene.otherButton = &MakeButton(w, "Next Button", nullptr);

        engine::GameObject& root = w.CreateObject("Settings");
        engine::GameObject& popUp = w.CreateObject("PopUp", &root);
        popUp.SetActive(false);
        auto& s = root.AddComponent<SettingScript>();
        s.settingPopUp = &popUp;
        s.musicButton = &MakeButton(w, "MusicButton", &popUp);
        s.soundButton = &MakeButton(w, "SoundButton", &popUp);
        s.crossButton = &MakeButton(w, "CrossButton", &popUp);
        s.homeButton = &MakeButton(w, "HomeButton", &popUp);
        s.isBarBased = barStyle;
        s.isSpriteBased = !barStyle;
        if (!barStyle) {
            s.musicSprite = {Sprite("art/common/music_on_button.svg"),
                             Sprite("art/common/music_off_button.svg")};
            s.soundSprite = {Sprite("art/common/sound_on_button.svg"),
                             Sprite("art/common/sound_off_button.svg")};
        }
        s.soundOnPlay = Clip("sparkle.wav");
        s.controlButtons = {scene.otherButton};
        s.buttonsToDisable = {scene.otherButton};
        scene.settings = &s;
    }

    SettingScript& Settings() const { return *scene.settings; }
    // Muted, or at volume 0: either way not heard.
    static bool Silent(const engine::AudioSource& source) { return source.mute || source.volume == 0.0f; }
    engine::AudioSource& EffectSource() const { return *sounds->effectSource; }
    engine::AudioSource& LoopSource() const { return *sounds->loopSource; }

    Scene scene;
};

} // namespace game::test

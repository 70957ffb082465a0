/*
 * Registers a main menu scene and two near-empty scenes with a test world, and gives tests the
 * means to open the menu and look at its state. The constructor only hands over the builders; the
 * menu's objects come into being when OpenMenu loads the scene and BuildMenu runs. BuildMenu also
 * wires the objects into the script and stores it in menu, so tests must call OpenMenu before they
 * use that handle.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/ui/Button.h"
#include "game/ProjectSettings.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/MainMenuScript.h"
#include "game/shell/ScreenFader.h"
#include "support/FreshLaunch.h"
#include "support/WorldFixture.h"

#include <string>

namespace game::test {

constexpr const char* kMenu = "1. Main Menu Scene";

// The menu as its scene file lays it out: the title above the screen, the play button below it,
// the star button at scale 0, their animators off and the two buttons not interactable yet.
class MenuFixture : private support::FreshLaunch, public support::WorldFixture {
protected:
    // Bases are constructed in the order they are listed, so FreshLaunch is finished before the
    // world exists and is torn down after it.
    MenuFixture() {
        ApplyProjectSettings(world());
        // Captures this because BuildMenu writes the menu member, so the builder must not run
        // after the fixture is gone.
        DefineScene(kMenu, [this](engine::World& w) { BuildMenu(w); });
        DefineScene("LoadingScene", [](engine::World& w) { w.CreateObject("Loading root"); });
        DefineScene("2. Selection Scene", [](engine::World& w) { w.CreateObject("Town root"); });
    }

    // Gives each button both a Button and an Animator; AnimatorOn and Interactable dereference
    // these without a check.
    engine::GameObject& MakeButton(engine::World& w, const std::string& name, glm::vec3 position,
                                   bool interactable) {
        engine::GameObject& object = w.CreateObject(name);
        object.transform().setPosition(position);
        object.AddComponent<engine::Button>().interactable = interactable;
        object.AddComponent<engine::Animator>().setEnabled(false);
        return object;
    }

    void BuildMenu(engine::World& w) {
        engine::GameObject& title = MakeButton(w, "Title", {0.5f, 8.0f, 0.0f}, false);
        engine::GameObject& play = MakeButton(w, "PlayButton", {0.0f, -9.0f, 0.0f}, false);
        engine::GameObject& rate = MakeButton(w, "RateUsButton", {7.8f, -3.9f, 0.0f}, false);
        rate.transform().setLocalScale({0.0f, 0.0f, 1.0f});
        engine::GameObject& pp = MakeButton(w, "PrivacyButton", {-7.8f, -3.9f, 0.0f}, true);
        engine::GameObject& settings = MakeButton(w, "SettingsButton", {7.8f, 3.9f, 0.0f}, true);
        engine::GameObject& exitButton = MakeButton(w, "ExitButton", {-7.8f, 3.9f, 0.0f}, true);
        engine::GameObject& panel = w.CreateObject("PrivacyPolicy");
        panel.SetActive(false);
        engine::GameObject& music = w.CreateObject("BGMusic");
        auto& source = music.AddComponent<engine::AudioSource>();
        source.clip = w.service<engine::Assets>().Load<engine::AudioClip>("sounds/background_music.ogg");
        source.loop = true;
        source.playOnAwake = true;
        w.CreateObject("ScreenFader").AddComponent<ScreenFader>();
        menu = &w.CreateObject("MenuManager").AddComponent<MainMenuScript>();
        // The fields are filled in after AddComponent has returned, so nothing the script does
        // during that call can see them.
        menu->title = &title;
        menu->playButton = &play;
        menu->rateUsbutton = &rate;
        menu->ppbutton = &pp;
        menu->settingbutton = &settings;
        menu->exit = &exitButton;
        menu->privacyPolicy = &panel;
        menu->bgMusicInstance = &music;
        menu->rateUsLink = "com.playtown.kids";
        menu->websiteLink = "https://playtown.example/privacy";
    }

    // Opens the menu and runs its first frame.
    void OpenMenu() {
        // A failed ASSERT leaves just this helper: the frame is skipped, but the calling test
        // carries on.
        ASSERT_TRUE(world().scenes().LoadSceneNow(kMenu));
        Step();
    }

    static bool AnimatorOn(const engine::Handle<engine::GameObject>& object) {
        return object->GetComponent<engine::Animator>()->enabled();
    }
    static bool Interactable(const engine::Handle<engine::GameObject>& object) {
        return object->GetComponent<engine::Button>()->interactable;
    }
    // Looks at root objects alone, so a "BGMusic" placed under a parent would not be counted.
    int MusicObjects() const {
        int n = 0;
        for (engine::GameObject* root : const_cast<MenuFixture*>(this)->world().Roots()) {
            n += root->name() == "BGMusic" ? 1 : 0;
        }
        return n;
    }

    engine::Handle<MainMenuScript> menu;
};

} // namespace game::test

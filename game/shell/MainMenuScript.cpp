/*
 * Runs the main menu: music handover, a chained intro and the button handlers. Start settles which
 * music object survives, then moves the title in; each tween's completion callback calls the next
 * step, ending in FinishIntro, which makes the play and rate-us buttons usable. The music handle
 * lives in shared state, so it outlasts this script and is also read by BackgroundMusicScript. The
 * handlers then leave for the town map, open a link or toggle the privacy panel.
 */
#include "game/shell/MainMenuScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Device.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ProjectSettings.h"
#include "game/shell/ExitSequence.h"
#include "game/state/GameManager.h"
#include "game/state/WayOut.h"

namespace game {

namespace {

void EnableAnimator(const engine::Handle<engine::GameObject>& object, bool enabled) {
    if (object) {
        if (auto* animator = object->GetComponent<engine::Animator>()) {
            animator->setEnabled(enabled);
        }
    }
}

void MakeInteractable(const engine::Handle<engine::GameObject>& object) {
    if (object) {
        if (auto* button = object->GetComponent<engine::Button>()) {
            button->interactable = true;
        }
    }
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

// Also called by BackgroundMusicScript for a room opened without the menu, so handle, survival
// across scenes and volume are set in one place.
void MainMenuScript::KeepAsBackgroundMusic(engine::GameObject& music) {
    bgMusic = engine::Handle<engine::GameObject>(&music);
    music.world().DontDestroyOnLoad(music);
    if (auto* source = music.GetComponent<engine::AudioSource>()) {
        source->volume = GameManager::BackgroundMusicVolume();
    }
}

void MainMenuScript::Start() {
    world().service<engine::Device>().KeepScreenAwake(true);

    // Coming back to the menu restarts the music: the copy that played on from the last visit goes.
    if (bgMusic && bgMusic.get() != bgMusicInstance.get()) {
        // The comparison spares the menu's own object when the shared handle already points to it.
        world().Destroy(*bgMusic);
    }
    // Replaces the handle even when no instance is set, so it does not keep pointing at the music
    // just destroyed.
    bgMusic = bgMusicInstance;
    if (bgMusic) {
        KeepAsBackgroundMusic(*bgMusic);
    }

    if (!title) {
        return;
    }
    // The intro: title, then the play button, then the rate-us button, each when the last has landed.
    // The callbacks hold a handle, not `this`: the tweens belong to the buttons, not to this script.
    const glm::vec3 from = title->transform().position();
    // The handle tests false once the script is gone, so a tween that finishes later does nothing.
    engine::Handle<MainMenuScript> self(this);
    world()
        .service<engine::Tweens>()
        .Move(*title, {from.x, 1.125f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self] {
            if (self) {
                self->ShowPlayButton();
            }
        });
}

// Runs when the title has landed. Its animator is switched on only now, so that it does not
// compete with the tween for the position.
void MainMenuScript::ShowPlayButton() {
    EnableAnimator(title, true);
    // A missing button is skipped rather than ending the chain, so the later steps still run.
    if (!playButton) {
        ShowRateUsButton();
        return;
    }
    engine::Handle<MainMenuScript> self(this);
    world()
        .service<engine::Tweens>()
        .Move(*playButton, {0.0f, -4.152f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self] {
            if (self) {
                self->ShowRateUsButton();
            }
        });
}

// This button grows to scale 1 in place instead of moving; without it the intro goes straight to
// its last step.
void MainMenuScript::ShowRateUsButton() {
    if (!rateUsbutton) {
        FinishIntro();
        return;
    }
    engine::Handle<MainMenuScript> self(this);
    world().service<engine::Tweens>().Scale(*rateUsbutton, 1.0f, GameManager::gameSpeed).OnComplete([self] {
        if (self) {
            self->FinishIntro();
        }
    });
}

// Last step of the intro. Until it runs, the play and rate-us buttons keep the interactable state
// they started with.
void MainMenuScript::FinishIntro() {
    EnableAnimator(playButton, true);
    EnableAnimator(rateUsbutton, true);
    MakeInteractable(playButton);
    MakeInteractable(rateUsbutton);
}

void MainMenuScript::OnClickPlayButton() {
    // A second tap while the screen fades out must not queue a second trip.
    if (leaving_) {
        return;
    }
    // Nothing sets this back, so the play button works once for each menu instance.
    leaving_ = true;
    if (title) {
        // Switched off first, so that a running animation cannot overwrite the scale set next.
        EnableAnimator(title, false);
        title->transform().setLocalScale({0.7f, 0.7f, 1.0f});
    }
    StartSequence(ExitSequence(world(), scenes::NumberOf(scenes::kTownMap)));
}

// Both leave the game: a grown-up passes the gate first.
void MainMenuScript::OnClickRateUs() {
    (void)WayOut::OpenStorePage(world(), rateUsLink);
}

void MainMenuScript::WebsiteButtonPressed() {
    (void)WayOut::OpenLink(world(), websiteLink);
}

// Flips between two views: with opened false, a press shows the panel and hides the five objects
// listed below, and the next press reverses both. The title is not in the list and stays as it is.
void MainMenuScript::OnClickPP() {
    opened = !opened;
    Show(privacyPolicy, opened);
    for (const auto* button : {&ppbutton, &playButton, &rateUsbutton, &exit, &settingbutton}) {
        Show(*button, !opened);
    }
}

namespace {
const bool registered =
    engine::RegisterType<MainMenuScript, engine::Behaviour>("MainMenuScript", [](auto& t) {
        t.field("title", &MainMenuScript::title);
        t.field("playButton", &MainMenuScript::playButton);
        t.field("rateUsbutton", &MainMenuScript::rateUsbutton);
        t.field("ppbutton", &MainMenuScript::ppbutton);
        t.field("settingbutton", &MainMenuScript::settingbutton);
        t.field("exit", &MainMenuScript::exit);
        t.field("privacyPolicy", &MainMenuScript::privacyPolicy);
        t.field("bgMusicInstance", &MainMenuScript::bgMusicInstance);
        t.field("rateUsLink", &MainMenuScript::rateUsLink);
        t.field("websiteLink", &MainMenuScript::websiteLink);
        t.field("opened", &MainMenuScript::opened);
        t.op("OnClickPlayButton", &MainMenuScript::OnClickPlayButton);
        t.op("OnClickRateUs", &MainMenuScript::OnClickRateUs);
        t.op("OnClickPP", &MainMenuScript::OnClickPP);
        t.op("WebsiteButtonPressed", &MainMenuScript::WebsiteButtonPressed);
    });
} // namespace

} // namespace game

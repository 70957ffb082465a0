/*
 * Leaves a scene through the shared exit sequence, either at once or after the button has shrunk
 * away. GoToNextScene picks the path by asking whether the main menu is active, and both paths end
 * in StartExit. StartExit passes the save to the exit sequence as a callback, so the sequence
 * decides when it runs.
 */
#include "game/exits/GoToNextSceneScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ProjectSettings.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/shell/ExitSequence.h"

namespace game {

void GoToNextSceneScript::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        // A handle, not this, so that a late click on a destroyed component is ignored.
        engine::Handle<GoToNextSceneScript> self(this);
        button->AddListener([self] {
            if (self) {
                self->GoToNextScene();
            }
        });
    }
}

bool GoToNextSceneScript::InMainMenu() {
    return world().scenes().activeSceneName() == scenes::kMainMenu;
}

void GoToNextSceneScript::GoToNextScene() {
    if (InMainMenu()) {
        StartExit();
        return;
    }
    // A pause pop-up may have stopped the clock; the exit's waits must run.
    world().time().setTimeScale(1.0f);
    if (characterButton) {
        characterButton->SetActive(false);
    }
    if (settingButton) {
        settingButton->SetActive(false);
    }
    engine::Handle<GoToNextSceneScript> self(this);
    // The button shrinks to nothing in half a second, and the exit starts only from the tween's
    // completion. If the component is gone by then, no exit starts.
    world().service<engine::Tweens>().Scale(gameObject(), 0.0f, 0.5f).OnComplete([self] {
        if (self) {
            self->StartExit();
        }
    });
}

void GoToNextSceneScript::StartExit() {
    engine::Handle<GoToNextSceneScript> self(this);
    StartSequence(ExitSequence(world(), sceneNumber, [self] {
        // The main menu has no room to remember.
        if (self && !self->InMainMenu() && StateSaverAndLoader::instance) {
            StateSaverAndLoader::instance->SaveTheState();
        }
    }));
}

namespace {
const bool registered =
    engine::RegisterType<GoToNextSceneScript, engine::Behaviour>("GoToNextSceneScript", [](auto& t) {
        t.field("sceneNumber", &GoToNextSceneScript::sceneNumber);
        t.field("characterButton", &GoToNextSceneScript::characterButton);
        t.field("settingButton", &GoToNextSceneScript::settingButton);
        t.op("GoToNextScene", &GoToNextSceneScript::GoToNextScene);
    });
} // namespace

} // namespace game

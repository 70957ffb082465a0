/*
 * Leaves for a named scene on a button press, in a fixed order: lock, click sound, optional save,
 * hide buttons, close the curtain, then load after a delay. GoToNextScene does all but the load at
 * once and leaves that to the LoadAfterCurtain sequence. The stop flag ties the steps together,
 * since it turns every later call away.
 */
#include "game/exits/GoToNextSceneDirect.h"

#include "engine/core/CallOperation.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/persistence/StateSaverAndLoader.h"

#include <typeindex>

namespace game {

void GoToNextSceneDirect::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener holds a handle instead of this, so a click that arrives after the component
        // is gone does nothing.
        engine::Handle<GoToNextSceneDirect> self(this);
        button->AddListener([self] {
            if (self) {
                self->GoToNextScene();
            }
        });
    }
}

void GoToNextSceneDirect::GoToNextScene() {
    if (stop) {
        return;
    }
    // Set before any other step, so a second tap during the two-second wait neither saves nor
    // loads again. Nothing in this class clears it.
    stop = true;
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
    }
    if (isUseSaving && StateSaverAndLoader::instance) {
        StateSaverAndLoader::instance->SaveTheState();
    }
    for (const auto& button : arrayOfButtonsToHide) {
        if (button) {
            button->SetActive(false);
        }
    }
    CloseCurtain();
    StartSequence(LoadAfterCurtain());
}

// The curtain is found by its reflected type name and closed through its operation, so this button
// does not depend on the curtain's class; a scene without a curtain simply skips this step.
void GoToNextSceneDirect::CloseCurtain() {
    const engine::TypeInfo* curtainType = engine::TypeRegistry::Instance().Find("SplashController");
    if (!curtainType) {
        return;
    }
    for (engine::Component* component : world().FindObjectsOfType<engine::Component>()) {
        // The lookup uses the object's runtime type. Components whose type is not registered give
        // null and are passed over, while types derived from the curtain's also match.
        const engine::TypeInfo* type =
            engine::TypeRegistry::Instance().Find(std::type_index(typeid(*component)));
        if (type && type->IsA(curtainType->type)) {
            (void)engine::CallOperation(*component, "CloseSplash");
            return;
        }
    }
}

engine::Sequence GoToNextSceneDirect::LoadAfterCurtain() {
    // The delay is fixed and not tied to the curtain, so a scene without one waits just as long.
    co_await engine::Wait{2.0f};
    world().scenes().LoadSceneAsync(nextSceneName);
}

namespace {
const bool registered =
    engine::RegisterType<GoToNextSceneDirect, engine::Behaviour>("GoToNextSceneDirect", [](auto& t) {
        t.field("nextSceneName", &GoToNextSceneDirect::nextSceneName);
        t.field("arrayOfButtonsToHide", &GoToNextSceneDirect::arrayOfButtonsToHide);
        t.field("isUseSaving", &GoToNextSceneDirect::isUseSaving);
        t.field("stop", &GoToNextSceneDirect::stop);
        // Registered as an operation, the method can be called by name, the way CloseCurtain calls
        // "CloseSplash".
        t.op("GoToNextScene", &GoToNextSceneDirect::GoToNextScene);
    });
} // namespace

} // namespace game

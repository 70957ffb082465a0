#include "game/exits/BackButtonScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/persistence/StateSaverAndLoader.h"

namespace game {

void BackButtonScript::Update() {
    if (!world().input().backKeyDown() || stop) {
        return;
    }
    stop = true;
    if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) {
        saver->SaveTheState();
    }
    // The operation is not waited on: the new scene simply replaces this one when it is ready.
    (void)world().scenes().LoadSceneAsync(goToSceneName);
}

namespace {
const bool registered =
    engine::RegisterType<BackButtonScript, engine::Behaviour>("BackButtonScript", [](auto& t) {
        t.field("goToSceneName", &BackButtonScript::goToSceneName);
        t.field("stop", &BackButtonScript::stop);
    });
} // namespace

} // namespace game

#include "game/shell/BackgroundMusicScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/shell/MainMenuScript.h"

namespace game {

void BackgroundMusicScript::Awake() {
    engine::GameObject& self = gameObject();
    if (MainMenuScript::bgMusic && MainMenuScript::bgMusic.get() != &self) {
        // Inactive objects are not found by name, so the menu's music is the one every prop reaches
        // from this frame on, not only after the deferred destruction.
        self.SetActive(false);
        world().Destroy(self);
        return;
    }
    MainMenuScript::KeepAsBackgroundMusic(self);
    if (auto* source = self.GetComponent<engine::AudioSource>(); source && !source->isPlaying()) {
        source->Play();
    }
}

namespace {
const bool registered =
    engine::RegisterType<BackgroundMusicScript, engine::Behaviour>("BackgroundMusicScript", [](auto&) {});
} // namespace

} // namespace game

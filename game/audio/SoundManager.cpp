#include "game/audio/SoundManager.h"

#include "engine/core/Reflection.h"
#include "game/state/GameManager.h"

namespace game {

engine::Handle<SoundManager> SoundManager::instance;

void SoundManager::Awake() {
    instance = this;
}

void SoundManager::PlayEffect(const ClipPtr& clip) {
    if (effectSource && clip) {
        effectSource->PlayOneShot(clip);
    }
}

void SoundManager::PlayLoop(const ClipPtr& clip) {
    if (!loopSource) {
        return;
    }
    loopSource->clip = clip;
    loopSource->Play();
}

void SoundManager::StopLoop() {
    if (!loopSource) {
        return;
    }
    loopSource->Stop();
    loopSource->clip.reset();
}

void PlaySoundEffect(const ClipPtr& clip) {
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayEffect(clip);
    }
}

engine::AudioSource& AddLoopSource(engine::GameObject& object, float volume) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.loop = true;
    source.volume = volume;
    // Sources made after the scene's first frame (or by an object shown later) follow the sound
    // switch too: the settings pop-up only mutes the sources there are when it looks.
    source.mute = !GameManager::soundState;
    return source;
}

namespace {
const bool registered = engine::RegisterType<SoundManager, engine::Behaviour>("SoundManager", [](auto& t) {
    t.field("effectSource", &SoundManager::effectSource);
    t.field("loopSource", &SoundManager::loopSource);
    t.field("buttonClick", &SoundManager::buttonClick);
    t.field("arrayOfCheerUps", &SoundManager::arrayOfCheerUps);
});
} // namespace

} // namespace game

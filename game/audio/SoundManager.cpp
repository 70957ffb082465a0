#include "game/audio/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/state/GameManager.h"

namespace game {

engine::Handle<SoundManager> SoundManager::instance;

namespace {
constexpr int kButtonClicked = 1;
} // namespace

void SoundManager::Awake() {
    instance = this;
}

void SoundManager::OnEnable() {
    // A button whose own click was heard (a pop-up's click, the gate's key sound) is not clicked twice.
    world().service<engine::EventSystem>().OnButtonClicked.Add(this, kButtonClicked, [this](engine::Button&) {
        if (world().service<engine::Audio>().soundsStarted() == heardBefore_) {
            PlayEffect(buttonClick);
        }
    });
}

void SoundManager::Update() {
    heardBefore_ = world().service<engine::Audio>().soundsStarted();
}

void SoundManager::OnDisable() {
    if (auto* events = world().findService<engine::EventSystem>()) {
        events->OnButtonClicked.Remove(this, kButtonClicked);
    }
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

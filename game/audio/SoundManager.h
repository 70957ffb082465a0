#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace game {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// The scene's shared sound player: overlapping one-shot effects on one source, one loop at a time on
// another, plus the button click and the cheers other code plays. Every interface button of the scene
// clicks with the button click when it is clicked, unless its own sound was heard, so no
// button is silent.
class SoundManager : public engine::Behaviour {
public:
    static engine::Handle<SoundManager> instance;

    engine::Handle<engine::AudioSource> effectSource;
    engine::Handle<engine::AudioSource> loopSource;
    ClipPtr buttonClick;
    std::vector<ClipPtr> arrayOfCheerUps;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Once, overlapping whatever effects are already sounding.
    void PlayEffect(const ClipPtr& clip);
    // Replaces the loop that was playing and starts x from its beginning.
    void PlayLoop(const ClipPtr& clip);
    void StopLoop();

private:
    long long heardBefore_ = 0; // sounds started before this frame's clicks
};

// Plays `clip` once through the scene's sound manager; nothing without one (or without a clip).
void PlaySoundEffect(const ClipPtr& clip);

// Adds a sound source to `object` that does not play on its own and loops, at `volume` (muted while
// the sound switch is off): the own source of items, areas and switches that play a loop.
engine::AudioSource& AddLoopSource(engine::GameObject& object, float volume);

} // namespace game

#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundManager.h"

#include <vector>

namespace game {

// A tap-to-toggle prop (a lamp, a tap, a fan): shows objects or plays particle effects while on, with
// a tap sound and a loop on its own source; may silence the background music while on.
class SwitcherObject : public engine::Behaviour {
public:
    bool isParticleSystemBased = false;
    std::vector<engine::Handle<engine::GameObject>> arrayOfToTurnOn;
    std::vector<engine::Handle<engine::ParticleSystem>> arrayOfParticleSystems;
    bool isParticleLoopBased = true;
    ClipPtr tappingSound;
    ClipPtr loopingSound;
    engine::Handle<engine::AudioSource> audioSourceObject;
    bool turnOffBGMusic = false;
    float tmp = 0.0f;
    // True while the switch is off: the next tap turns it on.
    bool touchCount = true;

    void Start() override;
    // The press on the switch's collider (the room loader replays taps through it too).
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    void TurnOnSounds();
    void TurnOffSounds();
    engine::Sequence StopSoundAfterEffect(float seconds);
};

} // namespace game

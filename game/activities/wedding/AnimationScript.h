#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace engine {
class Animator;
class Collider2D;
} // namespace engine

namespace game {

// The operations an animated prop's clips call at set frames (animation events), on a prop with a
// collider and an animation player: its collider on and off (left as it is while the checklist is
// open), the room frozen and unfrozen, the camera's flash button usable or not, the fire's sizzle
// (the fire's own animation on the prop's first child) and seven groups of fire crackers, each a
// list of sounds played with the particle effect at the same index.
class AnimationScript : public engine::Behaviour {
public:
    static constexpr int kGroups = 7;
    using Sounds = std::vector<engine::Handle<engine::AudioSource>>;
    // Index-aligned with the group's sounds and at least as long.
    using Effects = std::vector<engine::Handle<engine::ParticleSystem>>;

    engine::Handle<engine::AudioSource> fireSizzleSound;
    Sounds fireCrackerAudio1, fireCrackerAudio2, fireCrackerAudio3, fireCrackerAudio4, fireCrackerAudio5,
        fireCrackerAudio6, fireCrackerAudio7;
    Effects firePS1, firePS2, firePS3, firePS4, firePS5, firePS6, firePS7;
    engine::Handle<engine::GameObject> cameraButton; // its Button is the flash

    void RebindAnimation();
    void EnableCollider();
    void DisableCollider();
    void EnableItems();
    void DisableItems();
    void EnableFlash();
    void DisableFlash();
    void FireSizzleOn();
    void FireSizzleOff();
    void FireCracker1() { FireCracker(1); }
    void FireCracker2() { FireCracker(2); }
    void FireCracker3() { FireCracker(3); }
    void FireCracker4() { FireCracker(4); }
    void FireCracker5() { FireCracker(5); }
    void FireCracker6() { FireCracker(6); }
    void FireCracker7() { FireCracker(7); }

    // Group 1 to kGroups: its sounds and effects.
    void FireCracker(int group);

private:
    void SetCollider(bool enabled);
    void SetFlashUsable(bool usable);
    engine::Animator* Player() const;
    engine::Animator* FirePlayer() const;
};

} // namespace game

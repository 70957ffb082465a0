/*
 * Toggles a prop between on and off, one tap at a time. OnMouseDown branches on touchCount, which
 * is true while the prop is off, then runs TurnOnSounds or TurnOffSounds together with either the
 * particle systems or the listed objects, and flips the flag last. One-shot particle props leave
 * early instead, and a timed sequence ends their sound.
 */
#include "game/props/stateful/SwitcherObject.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/input/CameraController.h"

namespace game {

namespace {
engine::AudioSource* BackgroundMusic(engine::World& world) {
    engine::GameObject* music = world.Find("BGMusic");
    return music ? music->GetComponent<engine::AudioSource>() : nullptr;
}
} // namespace

void SwitcherObject::Start() {
    audioSourceObject = GetComponent<engine::AudioSource>();
    if (auto* box = GetComponent<engine::BoxCollider2D>()) {
        box->isTrigger = true;
    }
    // A prop without a source of its own is given one here, so the sound methods have something to
    // play on. They still test the handle before each use.
    if (!audioSourceObject) {
        audioSourceObject = &AddLoopSource(gameObject(), 1.0f);
    }
}

void SwitcherObject::TurnOnSounds() {
    if (engine::AudioSource* own = audioSourceObject.get()) {
        if (tappingSound) {
            own->PlayOneShot(tappingSound);
        }
        // Assigned even when there is no loop, so that no earlier clip stays on the source.
        own->clip = loopingSound;
        if (loopingSound) {
            own->Play();
        }
    }
    if (turnOffBGMusic) {
        if (engine::AudioSource* music = BackgroundMusic(world())) {
            // The volume has to be read before it is zeroed, because TurnOffSounds writes tmp back
            // to the music.
            tmp = music->volume;
            music->volume = 0.0f;
        }
    }
}

void SwitcherObject::TurnOffSounds() {
    if (engine::AudioSource* own = audioSourceObject.get()) {
        own->Stop();
        own->clip.reset();
    }
    if (turnOffBGMusic) {
        if (engine::AudioSource* music = BackgroundMusic(world())) {
            music->volume = tmp;
        }
    }
}

// Runs as a sequence: it suspends for the given time and then clears the source. The handle is
// looked up only after the wait, since a pointer taken before it could be out of date by then.
engine::Sequence SwitcherObject::StopSoundAfterEffect(float seconds) {
    co_await engine::Wait{seconds};
    if (engine::AudioSource* own = audioSourceObject.get()) {
        own->Stop();
        own->clip.reset();
    }
}

void SwitcherObject::OnMouseDown() {
    if (!enabled()) {
        return;
    }
    CameraController::stop = true;
    if (isParticleSystemBased) {
        if (touchCount) {
            TurnOnSounds();
            for (const auto& ps : arrayOfParticleSystems) {
                if (ps) {
                    ps->Play();
                }
            }
            if (!isParticleLoopBased) {
                // Each tap plays the effect once; the switch never counts as on.
                const float duration = !arrayOfParticleSystems.empty() && arrayOfParticleSystems.front()
                                           ? arrayOfParticleSystems.front()->duration
                                           : 0.0f;
                // The wait follows the first particle system alone, whatever the others last; with
                // an empty list or an empty first handle it is 0 seconds. Returning here skips the
                // flip at the end, so touchCount stays true and the next tap plays the effect
                // again.
                StartSequence(StopSoundAfterEffect(duration));
                return;
            }
        } else {
            TurnOffSounds();
            for (const auto& ps : arrayOfParticleSystems) {
                if (ps) {
                    ps->Stop();
                }
            }
        }
    } else if (touchCount) {
        TurnOnSounds();
        for (const auto& o : arrayOfToTurnOn) {
            if (o) {
                o->SetActive(true);
            }
        }
    } else {
        TurnOffSounds();
        for (const auto& o : arrayOfToTurnOn) {
            if (o) {
                o->SetActive(false);
            }
        }
    }
    // Flipped only after the branches above have read it: a tap that finds true switches the prop
    // on and leaves false, so the following tap switches it off.
    touchCount = !touchCount;
}

void SwitcherObject::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered =
    engine::RegisterType<SwitcherObject, engine::Behaviour>("SwitcherObject", [](auto& t) {
        t.field("isParticleSystemBased", &SwitcherObject::isParticleSystemBased);
        t.field("arrayOfToTurnOn", &SwitcherObject::arrayOfToTurnOn);
        t.field("arrayOfParticleSystems", &SwitcherObject::arrayOfParticleSystems);
        t.field("isParticleLoopBased", &SwitcherObject::isParticleLoopBased);
        t.field("tappingSound", &SwitcherObject::tappingSound);
        t.field("loopingSound", &SwitcherObject::loopingSound);
        t.field("turnOffBGMusic", &SwitcherObject::turnOffBGMusic);
        t.field("touchCount", &SwitcherObject::touchCount);
        t.op("OnMouseDown", &SwitcherObject::OnMouseDown);
        t.op("OnMouseUp", &SwitcherObject::OnMouseUp);
    });
} // namespace

} // namespace game

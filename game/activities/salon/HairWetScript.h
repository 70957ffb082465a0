#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "game/audio/SoundManager.h"

namespace game {

// The shower in free play: a press turns the water on or off. With a customer seated on the hair
// chair (operationStart, set by the chair's seat) the water wets the hair in ten steps of 0.1 s,
// and once the hair is lathered (shampooApplied, from the hair foam) it rinses the foam away, after
// which the head takes a dryer. Water left running outside a treatment is remembered under
// "isWaterOn" and runs again on the next visit. Presses do nothing while the salon's activity is
// still to be done.
class HairWetScript : public engine::Behaviour {
public:
    // Settings.
    engine::Handle<engine::GameObject> sittingPoint; // the hair chair's seat point
    engine::Handle<engine::AudioSource> showerSound; // a source of the shower's own
    ClipPtr completeSound;
    engine::Handle<engine::ParticleSystem> completePS;
    bool shampooApplied = false;
    bool operationStart = false;

    // State.
    bool wetHair = false;
    float counter = 0.0f;
    float amountR = 0.1f; // alpha the foam loses each rinsing step
    float amount = 0.01f;
    engine::Handle<engine::GameObject> character;
    engine::Handle<engine::SkinnedSpriteMesh> foam;
    engine::Handle<engine::GameObject> hair;
    bool isWaterOn = false;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void ResetVariables();

private:
    void TurnWaterOn();
    void TurnWaterOff();
    engine::Sequence Wetting();
    engine::Sequence Rinsing();
};

} // namespace game

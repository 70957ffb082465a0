#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundManager.h"

namespace game {

class Interactable;

// Tilts an item while it is held, with an optional pouring effect and loop sound.
class InteractableEventHandler : public engine::Behaviour {
public:
    float rotationAngle = 0.0f;
    float initialAngle = 0.0f;
    engine::Handle<engine::ParticleSystem> grainPS;
    ClipPtr soundToPlay;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartEffect();
    void EndEffect();

private:
    engine::Handle<Interactable> subscribedTo_;
};

} // namespace game

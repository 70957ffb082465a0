#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundManager.h"

namespace game {

// The air freshener: every tap sprays (a sound through the sound manager and a puff effect).
class AirFreshnerScript : public engine::Behaviour {
public:
    ClipPtr airFreshnerSound;
    engine::Handle<engine::ParticleSystem> airFreshnerPS;

    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundManager.h"

namespace engine {
struct Collision2D;
}

namespace game {

// The foot bath in free play: a nail-polish bottle carried onto it while a customer sits on the
// pedicure chair paints her nails (the bottle tilts over the bath, its drops fall, it settles again),
// the bath foams for five seconds and the customer may get up. One pedicure at a time; the bath's
// collider is off after each until the chair seats someone again. Works once the salon's activity
// is done.
class PedicureScipt : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> sittingPoint; // the pedicure chair's seat point
    ClipPtr completeSound;
    ClipPtr completeSound1;
    engine::Handle<engine::ParticleSystem> completePS;
    engine::Handle<engine::ParticleSystem> completePS1;
    bool isPedicureApplied = false;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Apply(engine::GameObject& bottle, engine::GameObject& colliding);
    engine::Sequence Painting(engine::Handle<engine::GameObject> bottle,
                              engine::Handle<engine::GameObject> colliding);
    engine::Sequence Foaming();
};

} // namespace game

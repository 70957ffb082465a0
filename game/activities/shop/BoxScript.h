#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

namespace game {

// The pop-up box, on a box with a 2D collider: a press bangs, plays every particle effect under the
// box and throws the lid up, to the right and down beside it. It pops once per visit.
class BoxScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> lid;
    ClipPtr bangSound;

    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    void ThrowLid(int step);
};

} // namespace game

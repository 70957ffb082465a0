#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

namespace game {

// A decoration that answers a tap with something small: it wobbles (a picture on the wall, a
// curtain, the music player) and plays a soft sound, so nothing that looks touchable is dead to the
// finger. A tap while it still wobbles plays the sound again and lets the wobble run on.
class TapWobbleScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> target; // what wobbles; this object when not set
    ClipPtr wobbleSound;
    float wobbleDegrees = 6.0f;
    float wobbleSeconds = 0.5f;

    void OnMouseDown() override;

private:
    SequenceId wobbling_ = 0;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "game/audio/SoundManager.h"

namespace game {

// A hair dryer: while the finger presses it, it hums on the sound manager's loop and blows air (its
// particle effects, drawn over the carried dryer). Works whether the salon is guided or in free play.
class DryerScript : public engine::Behaviour {
public:
    ClipPtr dryerSound;

    void OnMouseDown() override;
    void OnMouseUp() override;
    // Silences the dryer and stops its air; the salon's controller also calls it when the hair is dry.
    void StopSound();

private:
    void SetAirLayer(const char* layer);
};

} // namespace game

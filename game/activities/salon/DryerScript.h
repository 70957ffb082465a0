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
    // The dryer is in the finger from the moment it goes down (the salon's controller carries it while
    // the activity is guided, its Interactable in free play), so it hums at once, not on a tap.
    bool pressesAtOnce() const override { return true; }
    // Silences the dryer and stops its air; the salon's controller also calls it when the hair is dry.
    void StopSound();

private:
    void SetAirLayer(const char* layer);
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The room's own "BGMusic", for a room opened without passing the main menu (straight from the
// command line, or by a test). When the menu's music is already playing on, this copy removes itself
// at once so that only one "BGMusic" is found; otherwise it becomes the music that plays on through
// the next scenes, exactly as if the menu had started it.
class BackgroundMusicScript : public engine::Behaviour {
public:
    void Awake() override;
};

} // namespace game

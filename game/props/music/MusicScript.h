#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

#include <vector>

namespace game {

// A sound unit with several disk areas: while any area plays, its lights run "LightAnimation" and
// the background music is muted; when none plays, "DefaultLightAnimation" and volume 0.5.
class MusicScript : public engine::Behaviour {
public:
    static constexpr float kBackgroundVolume = 0.5f;

    // One entry per disk area, true while that area plays.
    std::vector<bool> musicOn;

    void CheckMusic();
    // Leaving the room (or losing the unit) while it plays gives the music back.
    void OnDestroy() override;

    // Sets the volume of the room's background music ("BGMusic"); false when the room has none.
    static bool SetBackgroundVolume(engine::World& world, float volume);
    // The music plays on through the next scenes, so a player that muted it un-mutes it when it
    // goes: to the usual volume, or silent while the music is switched off.
    static void GiveBackgroundMusicBack(engine::World& world);
};

} // namespace game

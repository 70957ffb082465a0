#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"
#include "game/input/PlacedEventSubscription.h"
#include "game/input/PlacingObjectData.h"

#include <vector>

namespace game {

// One disk area of a sound unit, with its own sound player; the unit (the area's parent) carries
// the MusicScript that drives the lights and the background music from all its areas.
class PlayMusicOnUnitScript : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> diskSprite;
    std::vector<ClipPtr> musicClip;
    // This area's entry in the unit's musicOn.
    int area = 0;
    bool isObjectPlaced = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPlaced(engine::GameObject* point);

private:
    void SetMusicOn(bool on);
    PlacedEventSubscription placed_;
    engine::Handle<engine::GameObject> point_;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"
#include "game/input/PlacedEventSubscription.h"
#include "game/input/PlacingObjectData.h"

#include <vector>

namespace game {

// A single player's disk area (the sound player sits on the area's parent): a dropped disk shows
// its label, the player plays its song and the background music is muted until the disk leaves.
class MusicDiskPlacementScript : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> diskSprite;
    // The song for each diskSprite entry, same order.
    std::vector<ClipPtr> musicClip;
    // A disk is playing.
    bool isObjectPlaced = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Leaving the room with a disk playing gives the music back.
    void OnDestroy() override;
    void OnPlaced(engine::GameObject* point);

private:
    engine::AudioSource* Player() const;
    PlacedEventSubscription placed_;
    engine::Handle<engine::GameObject> point_;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "game/audio/SoundManager.h"

#include <memory>

namespace game {

// A door that leaves the room when tapped: it shows itself open, creaks, and the room is saved and
// left through the loading screen. Its collider goes off at the tap, so it works once per visit.
class DoorScript : public engine::Behaviour {
public:
    std::shared_ptr<const engine::Sprite> doorOpenSprite;
    ClipPtr openSound;
    int sceneNumber = 0;

    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game

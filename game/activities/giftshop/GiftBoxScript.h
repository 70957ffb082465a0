#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "game/audio/SoundManager.h"

#include <memory>
#include <vector>

namespace game {

// The gift box's design: each press on the box shows the next of its designs, and the design shown
// is kept ("IndexOfSprite"), so the box looks the same on the next visit.
class GiftBoxScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> boxBody; // with the sprite that shows the design
    std::vector<std::shared_ptr<const engine::Sprite>> bodySprite;
    ClipPtr tappingSound; // heard at every press
    int index = 0;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    void ShowDesign();
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace game {

// The air conditioner: a tap turns it on or off with the sound manager's click; its indicator shows
// entry 0 of indicatorSprite while on and entry 1 while off, and the sound player on its object (a
// hum, if it has one) plays while it is on. The state survives visits under "isAcOn".
class ACHandlerScript : public engine::Behaviour {
public:
    static constexpr const char* kKey = "isAcOn";

    engine::Handle<engine::GameObject> indicator;
    std::vector<std::shared_ptr<const engine::Sprite>> indicatorSprite;
    // On.
    bool touchCount = false;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    void ShowIndicator(int index);
    void Hum();
};

} // namespace game

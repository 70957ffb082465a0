#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// A tappable object in a room (it has a 2D collider) that opens an information pop-up: it holds the
// camera, shows the pop-up with a click and switches the room's items off until the pop-up closes.
class PopUpOpenScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> PopUpObject; // the pop-up, with its PopUpScript

    void OnMouseDown() override;
};

} // namespace game

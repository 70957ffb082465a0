#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

namespace game {

// A receipt printed in free play: tapping it opens the chair of the job its tag names ("Pedicure",
// "Hair Dry And Spa"), ends the computer's booking and throws the receipt away. Works only while
// enabled.
class ReceiptScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> computer; // carries the ComputerSelectionScript
    engine::Handle<engine::GameObject> pedicurePlacingArea;
    engine::Handle<engine::GameObject> hairDryAndSpaPlacingArea;
    ClipPtr tapSound;

    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

namespace game {

// The coin jar's lid: a tap lifts it off and sets it aside, which opens the jar (its opening starts
// taking coins and the coins inside can be taken out). Putting it back is the opening's job.
class LidHandler : public engine::Behaviour {
public:
    // Settings.
    engine::Handle<engine::GameObject> coinObject;   // parent of the jar's coin slots
    engine::Handle<engine::GameObject> colliderArea; // the jar's opening, carrying the JarHandler
    ClipPtr lidSound;

    // State: the lid is being lifted off.
    bool stop = false;

    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    void Opened();
};

// Allows or forbids dragging of every coin sitting in a slot of `slots`.
void SetCoinsInSlotsDraggable(engine::GameObject* slots, bool allow);

} // namespace game

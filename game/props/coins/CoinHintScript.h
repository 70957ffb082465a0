#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

namespace game {

// Shows a child where the coin goes. It sits on a coin machine's body (its collider covers the
// machine, the sweets in its globe included), behind the machine's dispense control: a tap on the
// machine, or on the control while it is switched off for want of a coin, wiggles the control,
// shows `pointer` bobbing at the coin slot for a moment and plays `hintSound`. With a coin in, a tap
// on the machine only wiggles the control, which is then ready to be used.
class CoinHintScript : public engine::Behaviour {
public:
    static constexpr float kPointerSeconds = 1.2f;

    engine::Handle<engine::GameObject> coinArea; // carries the CandyMachineHandler
    engine::Handle<engine::GameObject> control;  // the crank or button
    engine::Handle<engine::GameObject> pointer;  // hidden until a hint shows it
    ClipPtr hintSound;

    void Start() override;
    void OnMouseDown() override;

    bool HasCoin() const;

private:
    engine::Sequence ShowPointer();

    SequenceId pointing_ = 0;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "game/audio/SoundManager.h"

namespace game {

// A bottle's cap (a child of the bottle item): a tap lifts it, swings it aside and drops it next to
// the bottle, after which the cap is a loose item and the bottle may pour. Only one cap or lid can
// be off at a time.
class LidOffScript : public engine::Behaviour {
public:
    ClipPtr lidSound;
    // A cap animation is running.
    bool stop = false;

    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    void Finish();
};

} // namespace game

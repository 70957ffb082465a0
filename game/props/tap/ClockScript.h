#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The wall clock: both hands turn clockwise, the hour hand twelve times slower; a tap switches
// between normal and fast. Not remembered: every visit starts from the hands' scene angles.
class ClockScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> hourHand;
    engine::Handle<engine::GameObject> minuteHand;
    // Minute-hand speed in degrees per second, normal and fast.
    float minuteHandSpeed = 6.0f;
    float increaseSpeed = 360.0f;
    // Fast.
    bool touchCount = false;
    // Current minute- and hour-hand angles.
    float z1 = 0.0f;
    float z2 = 0.0f;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game

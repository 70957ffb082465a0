#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Blinking: the eyelid drawing (a closed-eye picture over the open eyes) is hidden for a random
// time between minDelay and maxDelay, then shown for a quarter of a second, and so on.
class EyeScript : public engine::Behaviour {
public:
    float minDelay = 2.0f;
    float maxDelay = 4.0f;
    bool isSkinnedMeshRendererBased = false;
    bool IsSpriteRendererBased = false;
    bool IsImageBased = false;

    // Seconds the eyes stay closed per blink.
    static constexpr float kClosedTime = 0.25f;

    void Start() override;

    void OpenEyeLid();
    void CloseEyeLid();

private:
    void ShowEyeLid(bool shown);
};

} // namespace game

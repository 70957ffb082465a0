#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace game {

// Draws a full-screen texture over everything: a scene opens under it as it fades away, and it comes
// back (FadingDirection = 1) before a scene is left.
class ScreenFader : public engine::Behaviour {
public:
    static engine::Handle<ScreenFader> instance;

    std::shared_ptr<const engine::Sprite> FadingTexture; // none: plain black
    // Opacity per second of unscaled time (a pause does not hold a fade), and the exit's real-time wait.
    float FadingSpeed = 0.8f;
    float a = 1.0f;
    int Depth = -1000;
    int FadingDirection = -1;

    void Awake() override;
    // The immediate-mode draw pass: once per frame.
    void LateUpdate() override;
    void sceneLoaded(int direction) { FadingDirection = direction; }
};

} // namespace game

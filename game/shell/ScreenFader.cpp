#include "game/shell/ScreenFader.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/Overlay.h"

#include <algorithm>

namespace game {

engine::Handle<ScreenFader> ScreenFader::instance;

void ScreenFader::Awake() {
    instance = this;
}

void ScreenFader::LateUpdate() {
    // On unscaled time: a pop-up that stops game time while the scene is still fading in (the rate-us
    // prompt on the town map's first frames) must not stay behind a half-dark screen.
    a = std::clamp(a + FadingSpeed * static_cast<float>(FadingDirection) * world().time().unscaledDeltaTime(),
                   0.0f, 1.0f);
    // The texture as drawn, at opacity a; without one, plain black.
    const engine::Color tint =
        FadingTexture ? engine::Color{1.0f, 1.0f, 1.0f, a} : engine::Color{0.0f, 0.0f, 0.0f, a};
    world().service<engine::Overlay>().DrawFullScreen(tint, Depth, FadingTexture);
}

namespace {
const bool registered = engine::RegisterType<ScreenFader, engine::Behaviour>("ScreenFader", [](auto& t) {
    t.field("FadingTexture", &ScreenFader::FadingTexture);
    t.field("FadingSpeed", &ScreenFader::FadingSpeed);
    t.field("a", &ScreenFader::a);
    t.field("FadingDirection", &ScreenFader::FadingDirection);
    t.op("sceneLoaded", &ScreenFader::sceneLoaded);
});
} // namespace

} // namespace game

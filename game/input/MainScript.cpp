/*
 * Turns the first finger's touch phase into an event each frame and measures the background
 * picture whenever the object is enabled. The bounds and half sizes it writes are references into
 * the shared state, so DepthValue reads them without needing an instance. Without a background, or
 * without a sprite renderer on it, those values stay as they were.
 */
#include "game/input/MainScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <cstdlib>

namespace game {

engine::Handle<MainScript> MainScript::instance;

int DepthValue(float y) {
    const int top = static_cast<int>(std::trunc(MainScript::maxHeightFromCenter * 10.0f));
    // Works in tenths of a unit: with a half height of 5.5 and y = -1.26, top is 55, at is -12 and
    // the depth is 67.
    const int at = static_cast<int>(std::trunc(y * 10.0f));
    return std::abs(top - at);
}

void MainScript::Awake() {
    instance = this;
}

void MainScript::OnEnable() {
    // Measured on enabling, before any object's first frame, so the mover and the camera find the
    // values ready.
    if (!bgTransform) {
        return;
    }
    if (auto* sprite = bgTransform->GetComponent<engine::SpriteRenderer>()) {
        bgBounds = sprite->bounds();
        maxHeightFromCenter = bgBounds.size().y * 0.5f;
        maxWidthFromCenter = bgBounds.size().x * 0.5f;
    }
}

void MainScript::Update() {
    const engine::Input& input = world().input();
    if (input.touchCount() == 0) {
        return;
    }
    // Touch 0 alone is read, so a second finger raises nothing while the first is down.
    const engine::Touch& touch = input.touch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        if (world().IsPointerOverInterface(touch.position) || world().IsInterfaceElementSelected()) {
            return;
        }
        OnMouseDown.Raise(glm::vec3(touch.position, 0.0f));
        break;
    case engine::TouchPhase::Moved:
        OnMouseMoved.Raise();
        break;
    case engine::TouchPhase::Ended:
        OnMouseEnded.Raise();
        break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
        break;
    }
}

namespace {
const bool registered = engine::RegisterType<MainScript, engine::Behaviour>(
    "MainScript", [](auto& t) { t.field("bgTransform", &MainScript::bgTransform); });
} // namespace

} // namespace game

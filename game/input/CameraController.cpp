/*
 * Turns a drag over empty space into a sideways camera move, kept within limits worked out from
 * the background's width and the view's width. Update drives the touch: a press records where the
 * finger and the camera started, later frames move the camera relative to those, and a release
 * ends it. ScrollBy is a second way in for other code, and both routes end in MoveTo, which
 * applies the limits.
 */
#include "game/input/CameraController.h"

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/TapRule.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"

#include <algorithm>

namespace game {

engine::Handle<CameraController> CameraController::instance;

void CameraController::Awake() {
    instance = this;
}

void CameraController::Start() {
    myCamera = world().mainCamera();
    if (MainScript::instance) {
        bgTransform = MainScript::instance->bgTransform;
    }
    // Has to follow the two lookups above: without a camera or a background it returns early and
    // the limits keep their old values.
    SetCameraRelatedSettings();
}

void CameraController::SetCameraRelatedSettings() {
    if (!myCamera || !bgTransform) {
        return;
    }
    const glm::ivec2 screen = world().screenSize();
    // Half the view's width in world units, as orthographicSize is half its height. With size 5 on
    // a 1920 by 1080 screen v is about 8.89, so a background 30 wide centred on 0 gives limits of
    // about -6.11 and 6.11.
    const float v = myCamera->orthographicSize * static_cast<float>(screen.x) / static_cast<float>(screen.y);
    const float x = bgTransform->transform().position().x;
    float w = 0.0f;
    if (auto* sprite = bgTransform->GetComponent<engine::SpriteRenderer>()) {
        w = sprite->bounds().size().x;
    }
    minimum_CameraX = x - w * 0.5f + v;
    maximum_CameraX = x + w * 0.5f - v;
}

void CameraController::Update() {
    const engine::Input& input = world().input();
    if (input.mouseButtonDown()) {
        TouchBegan();
    } else if (input.mouseButtonUp()) {
        onTouchMove = false;
    } else if (onTouchMove) {
        TouchMoved();
    }
}

void CameraController::TouchBegan() {
    const glm::vec2 pointer = world().input().pointerPosition();
    // A press refused here leaves onTouchMove false, so that touch never scrolls, even if stop is
    // lifted before the finger is.
    if (world().IsPointerOverInterface(pointer) || world().IsInterfaceElementSelected() || stop ||
        !myCamera) {
        return;
    }
    TouchStartingPosition = {pointer.x, pointer.y, 0.0f};
    CameraStartingPostion = myCamera->transform().position();
    onTouchMove = true;
}

void CameraController::TouchMoved() {
    if (ItemMover::selectedItem) {
        // A touch that carries an item never scrolls the room, even once the camera is let go.
        onTouchMove = false;
        return;
    }
    // Within the tap rule's slop the finger is still tapping: the room stays put.
    if (stop || !myCamera || !engine::TapRule::IsSwipe(world())) {
        return;
    }
    const glm::vec2 pointer = world().input().pointerPosition();
    currentTouchPosition = {pointer.x, pointer.y, 0.0f};
    // Both points are converted with the camera where it is now, so its own movement cancels out
    // and d is the finger's travel alone. If the camera started at x 2 and the finger went 1.5
    // units right, the camera goes to 0.5 and the room follows the finger.
    const glm::vec3 d = myCamera->ScreenToWorldPoint(currentTouchPosition) -
                        myCamera->ScreenToWorldPoint(TouchStartingPosition);
    MoveTo(CameraStartingPostion.x - d.x);
}

bool CameraController::ScrollBy(float dx) {
    if (!myCamera) {
        return false;
    }
    const float before = myCamera->transform().position().x;
    MoveTo(before + dx);
    return myCamera->transform().position().x != before;
}

void CameraController::MoveTo(float x) {
    // Not std::clamp, which needs lo <= hi: a background narrower than the view must still give one
    // defined answer.
    if (x < minimum_CameraX) {
        x = minimum_CameraX;
    } else if (x > maximum_CameraX) {
        x = maximum_CameraX;
    }
    // There is no null test here, so callers must have checked myCamera first.
    myCamera->transform().setPosition({x, myCamera->transform().position().y, engine::kCameraDepth});
}

namespace {
const bool registered =
    engine::RegisterType<CameraController, engine::Behaviour>("CameraController", [](auto& t) {
        t.field("minimum_CameraX", &CameraController::minimum_CameraX);
        t.field("maximum_CameraX", &CameraController::maximum_CameraX);
        t.field("onTouchMove", &CameraController::onTouchMove);
    });
} // namespace

} // namespace game

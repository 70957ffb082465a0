/*
 * Turns finger movement into lather: the press records where the finger is, Update compares that
 * with the current place on each frame and raises the opacity when it has changed, and the release
 * ends the stroke. `isDragging` ties the three together, and `doOnce` starts the bubbles once per
 * stroke. At full opacity Lathered closes the foam to touch and passes the result on.
 */
#include "game/activities/salon/HairShampooScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "game/activities/salon/HairWetScript.h"
#include "game/activities/salon/SalonSteps.h"
#include "game/activities/salon/SaloonScript.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/CameraController.h"

namespace game {

void HairShampooScript::Start() {
    opacity = 0.0f;
    doOnce = false;
}

// Pointer position as a share of the screen: x = 480 on a screen 1920 wide gives 0.25. A screen
// side of zero gives 0 instead of a division by zero.
glm::vec3 HairShampooScript::PointerInViewport() const {
    const glm::vec2 pointer = world().input().pointerPosition();
    const glm::ivec2 screen = world().screenSize();
    return {screen.x > 0 ? pointer.x / static_cast<float>(screen.x) : 0.0f,
            screen.y > 0 ? pointer.y / static_cast<float>(screen.y) : 0.0f, 0.0f};
}

void HairShampooScript::OnMouseDown() {
    CameraController::stop = true;
    // Both start at the same point, so the press itself does not count as movement.
    location = lastPosition = PointerInViewport();
    isDragging = true;
}

void HairShampooScript::Update() {
    if (!isDragging) {
        return;
    }
    location = PointerInViewport();
    // The comparison is exact, so the smallest shift counts as much as a long stroke.
    if (location == lastPosition) {
        return; // a finger held still does not lather
    }
    if (!doOnce) {
        doOnce = true;
        if (foamPS) {
            foamPS->Play();
        }
    }
    // Full foam takes about 100 frames with movement, so the time depends on the frame rate. The
    // value is kept when the finger lifts, and several short strokes add up.
    opacity += 0.01f;
    if (auto* mesh = GetComponent<engine::SkinnedSpriteMesh>()) {
        mesh->color = engine::Color{1.0f, 1.0f, 1.0f, opacity};
    }
    if (opacity >= 1.0f) {
        Lathered();
    }
    lastPosition = location;
}

void HairShampooScript::Lathered() {
    if (foamPS) {
        foamPS->Stop();
    }
    doOnce = false;
    SetColliderEnabled(&gameObject(), false);
    // Stops Update from reaching this point again on the next moving frame.
    isDragging = false;
    // The finger is still down at this moment, so the camera stays held until OnMouseUp.
    CameraController::stop = true;
    CelebrateAt(completePS.get(), completeSound, transform().position());
    if (SalonIsFreePlay(world())) {
        if (auto* shower = waterPipe ? waterPipe->GetComponent<HairWetScript>() : nullptr) {
            // Just a flag: the rinsing starts when the shower is next turned on during a
            // treatment.
            shower->shampooApplied = true;
        }
    } else if (SaloonScript::instance) {
        SaloonScript::instance->ShampooAppliedOnHair();
    }
}

void HairShampooScript::OnMouseUp() {
    CameraController::stop = false;
    if (foamPS) {
        foamPS->Stop();
    }
    // Lets the next stroke start the bubbles again.
    doOnce = false;
    isDragging = false;
}

namespace {
const bool registered =
    engine::RegisterType<HairShampooScript, engine::Behaviour>("HairShampooScript", [](auto& t) {
        t.field("waterPipe", &HairShampooScript::waterPipe);
        t.field("completeSound", &HairShampooScript::completeSound);
        t.field("foamPS", &HairShampooScript::foamPS);
        t.field("completePS", &HairShampooScript::completePS);
        t.field("isDragging", &HairShampooScript::isDragging);
        t.field("doOnce", &HairShampooScript::doOnce);
        t.field("location", &HairShampooScript::location);
        t.field("lastPosition", &HairShampooScript::lastPosition);
        t.field("opacity", &HairShampooScript::opacity);
        t.op("OnMouseDown", &HairShampooScript::OnMouseDown);
        t.op("OnMouseUp", &HairShampooScript::OnMouseUp);
    });
} // namespace

} // namespace game

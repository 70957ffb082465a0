/*
 * Fits a root canvas to the main camera's view and keeps it registered with the event system while
 * enabled. Sync can run many times a frame, since it writes the transform only when a value
 * differs.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace engine {

float Canvas::UnitsPerReferencePixel(const Camera* camera) const {
    const float size = camera ? camera->orthographicSize : kReferenceHeight / kPixelsPerUnit * 0.5f;
    // An orthographic size of 5.4 with a reference height of 1080 gives 10.8 / 1080 = 0.01 units
    // per pixel. A height of zero or less gives 0 instead of a division.
    return referenceResolution.y > 0.0f ? size * 2.0f / referenceResolution.y : 0.0f;
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (p->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

void Canvas::Sync() {
    if (!isRootCanvas()) {
        return;
    }
    const Camera* camera = world().mainCamera();
    const glm::vec3 position =
        camera ? glm::vec3(glm::vec2(camera->transform().position()), 0.0f) : glm::vec3(0.0f);
    const float u = UnitsPerReferencePixel(camera);
    const glm::vec3 scale{u, u, 1.0f};
    Transform& t = transform();
    // Under a plain parent object only the world position follows the camera; scale and rotation
    // are left alone.
    if (!t.parent()) {
        // Only touch the transform when the view changed, so elements keep their versions.
        if (t.localPosition() != position || t.localScale() != scale ||
            t.localRotation() != glm::quat(1, 0, 0, 0)) {
            t.SetLocal(position, glm::quat(1, 0, 0, 0), scale);
        }
    } else if (t.position() != position) {
        t.setPosition(position);
    }
}

void Canvas::OnEnable() {
    auto& events = world().service<EventSystem>();
    // The number is taken once, so disabling and enabling again keeps the canvas's place among
    // equal sorting orders.
    if (enableOrder_ == 0) {
        enableOrder_ = events.NextEnableOrder();
    }
    events.AddCanvas(*this);
    Sync();
}

void Canvas::OnDisable() {
    if (auto* events = world().findService<EventSystem>()) {
        events->RemoveCanvas(*this);
    }
}

namespace {
const bool registered = RegisterType<Canvas, Behaviour>("Canvas", [](auto& t) {
    t.field("sortingOrder", &Canvas::sortingOrder);
    t.field("referenceResolution", &Canvas::referenceResolution);
});
} // namespace

} // namespace engine

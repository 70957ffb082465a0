/*
 * Turns a script's target into a point on the screen. A screen point passes straight through, and
 * a world point goes through the main camera. An object is looked up first, then placed by its
 * interface rectangle if it has one, else by its collider, its drawn bounds or its position, in
 * that order.
 */
#include "engine/driver/TargetResolver.h"

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/driver/ObjectLookup.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Joins the enabled colliders on the object itself, not its children: spans of 0 to 2 and 1 to 5
// in x give 0 to 5, centre 2.5. No enabled collider gives nullopt, so the caller falls through to
// the drawn bounds.
std::optional<Bounds> OwnColliders(const GameObject& object) {
    std::optional<Bounds> out;
    for (const Collider2D* c : object.GetComponents<Collider2D>()) {
        if (!c->enabled()) {
            continue;
        }
        const Bounds b = c->bounds();
        if (out) {
            out->Encapsulate(b);
        } else {
            out = b;
        }
    }
    return out;
}

// A drawn element answers for itself; a bare rectangle (a layout group, a panel without an image)
// is placed through the camera like anything in the world.
std::optional<Bounds> InterfaceRect(const GameObject& object) {
    if (const Graphic* g = object.GetComponent<Graphic>()) {
        // The size is zero because ScreenPoint reads only the centre.
        return Bounds{glm::vec3(g->screenCenter(), 0.0f), glm::vec3(0.0f)};
    }
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const Camera* camera = object.world().mainCamera();
    if (!rect || !camera) {
        return std::nullopt;
    }
    const glm::vec2 centre = rect->localMin() + rect->size * 0.5f;
    const glm::vec3 world = object.transform().TransformPoint(glm::vec3(centre, 0.0f));
    return Bounds{glm::vec3(glm::vec2(camera->WorldToScreenPoint(world)), 0.0f), glm::vec3(0.0f)};
}

} // namespace

// Both lookups are held as callables and tested before each use, so an empty one just skips its
// step.
TargetResolver::TargetResolver(World& world)
    : world_(world), screenRect_(InterfaceRect), collider_(OwnColliders) {}

std::optional<Bounds> TargetResolver::DrawnBounds(const GameObject& object) {
    std::optional<Bounds> out;
    for (Renderer* r : object.GetComponentsInChildren<Renderer>(false)) {
        // Disabled renderers draw nothing, so they must not shift the centre.
        if (!r->isActiveAndEnabled()) {
            continue;
        }
        const Bounds b = r->bounds();
        if (out) {
            out->Encapsulate(b);
        } else {
            out = b;
        }
    }
    return out;
}

glm::vec3 TargetResolver::WorldPointOf(const GameObject& object) const {
    if (collider_) {
        if (auto b = collider_(object)) {
            return b->center;
        }
    }
    if (auto b = DrawnBounds(object)) {
        return b->center;
    }
    return object.transform().position();
}

std::optional<glm::vec2> TargetResolver::ScreenPoint(const Target& target, std::string& error) const {
    if (target.kind == Target::Kind::ScreenPoint) {
        return target.point;
    }
    // Used as it stands for a world target, at z 0; an object target overwrites it below.
    glm::vec3 world{target.point, 0.0f};
    if (target.kind == Target::Kind::Object) {
        const GameObject* object = ObjectLookup::Find(world_, target.object);
        if (!object) {
            error = "no object '" + target.object + "'";
            return std::nullopt;
        }
        // Comes before the camera check, so a drawn interface element can be targeted without a
        // main camera.
        if (screenRect_) {
            if (auto rect = screenRect_(*object)) {
                return glm::vec2(rect->center);
            }
        }
        world = WorldPointOf(*object);
    }
    const Camera* camera = world_.mainCamera();
    if (!camera) {
        error = "no main camera to place '" + target.text + "' on the screen";
        return std::nullopt;
    }
    return glm::vec2(camera->WorldToScreenPoint(world));
}

} // namespace engine

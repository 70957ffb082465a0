#include "engine/driver/TargetResolver.h"

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/driver/ObjectLookup.h"
#include "engine/render/Renderer.h"

namespace engine {

TargetResolver::TargetResolver(World& world) : world_(world) {}

std::optional<Bounds> TargetResolver::DrawnBounds(const GameObject& object) {
    std::optional<Bounds> out;
    for (Renderer* r : object.GetComponentsInChildren<Renderer>(false)) {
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
    glm::vec3 world{target.point, 0.0f};
    if (target.kind == Target::Kind::Object) {
        const GameObject* object = ObjectLookup::Find(world_, target.object);
        if (!object) {
            error = "no object '" + target.object + "'";
            return std::nullopt;
        }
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

#pragma once

#include "engine/core/Math.h"
#include "engine/driver/ScriptCommand.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class GameObject;
class World;

// Turns a script's target into the screen point where finger 0 goes, at the moment of use (the
// camera may have moved since the last command).
//
// An object means, in this order: the centre of its rectangle on screen when it is a user-interface
// element; else the centre of its own enabled colliders; else the centre of what its subtree draws
// (active renderers); else its world position. World points go through the main camera.
class TargetResolver {
public:
    // Screen-space rectangle (pixels, origin bottom left) of a user-interface element; nullopt for
    // an object that is not one. Default: an interface Graphic's drawn rectangle, else a
    // RectTransform's rectangle through the main camera.
    using ScreenRectProbe = std::function<std::optional<Bounds>(const GameObject&)>;
    // World-space bounds of an object's own enabled colliders; nullopt when it has none. Default: the
    // union of its enabled Collider2D bounds.
    using ColliderProbe = std::function<std::optional<Bounds>(const GameObject&)>;

    explicit TargetResolver(World& world);

    void setScreenRectProbe(ScreenRectProbe probe) { screenRect_ = std::move(probe); }
    void setColliderProbe(ColliderProbe probe) { collider_ = std::move(probe); }

    // Screen pixels; nullopt with `error` set when the object does not exist or there is no main
    // camera to convert a world point.
    [[nodiscard]] std::optional<glm::vec2> ScreenPoint(const Target& target, std::string& error) const;
    // The object's point in world space: collider centre, else drawn centre, else its position
    // (user-interface rectangles are not considered here).
    [[nodiscard]] glm::vec3 WorldPointOf(const GameObject& object) const;
    // Bounds of the active, enabled renderers in the subtree; nullopt when nothing is drawn.
    [[nodiscard]] static std::optional<Bounds> DrawnBounds(const GameObject& object);

private:
    World& world_;
    ScreenRectProbe screenRect_;
    ColliderProbe collider_;
};

} // namespace engine

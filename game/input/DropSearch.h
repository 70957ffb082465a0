#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/platform/Log.h"

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace engine {
class PhysicsWorld;
}

namespace game {

class Interactable;
class PlacingObjectData;

// The lines a drop writes for every accepting area it meets, word for word as the game has always
// written them: one when the area is near the item, one when it is straight below.
inline constexpr std::string_view kAreaNearLine = "Object is dragged inside an area";
inline constexpr std::string_view kAreaBelowLine = "We raycasted and get an area with points or nor..";

// How a drop routine reads what it found around or below an item. The defaults are the item's own
// routine near the item.
struct DropSearchOptions {
    // Only an enabled placing area takes the item, and a disabled one counts as no area at all (so a
    // disabled area tagged "Ground" is ground). The characters' and the cords' routines take any area.
    bool onlyEnabledAreas = true;
    // Written once for every collider of an accepted area met, before its points are looked at.
    std::string_view logLine = kAreaNearLine;
    engine::LogLevel logLevel = engine::LogLevel::Debug;
};

// What the search found.
struct DropTarget {
    // The first area, in the order the colliders were found, that the item accepts (its collider is
    // in the item's arrayOfAreasToCollideWith) and that has room: no points at all, or a free one.
    // Null when none has.
    PlacingObjectData* area = nullptr;
    // That area's collider, and its index in arrayOfAreasToCollideWith.
    engine::Collider2D* collider = nullptr;
    int index = -1;
    // The point the item goes to (Interactable::FindNearestAvailableChildPointInArea); -1 for an area
    // without points.
    int point = -1;
    // A collider tagged "Ground" that is no area was met before the search ended. Only meaningful
    // when no area was found: the routine then lets the item settle on the ground.
    bool groundSeen = false;
};

// Every collider within `radius` of `point`, nearest first (ties in the query's order): the circle
// search of a drop that reaches further than its own circle, so that the reach never takes an item
// past a nearer area.
[[nodiscard]] std::vector<engine::Collider2D*> CollidersNearestFirst(engine::PhysicsWorld& physics,
                                                                     glm::vec2 point, float radius);

// The accepting area among the colliders a circle around the item met, nearest-first as the query
// returned them, or among those a ray straight down hit. Changes nothing but the log.
[[nodiscard]] DropTarget FindDropTarget(Interactable& item, const std::vector<engine::Collider2D*>& found,
                                        const DropSearchOptions& options = {});
[[nodiscard]] DropTarget FindDropTarget(Interactable& item, const std::vector<engine::RaycastHit2D>& found,
                                        const DropSearchOptions& options = {});

} // namespace game

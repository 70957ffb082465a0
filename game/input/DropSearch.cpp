/*
 * Picks the placing area that takes a dropped item from a list of colliders. Both FindDropTarget
 * overloads feed their list in order to Visit, which either fills in the target and ends the
 * search or notes ground and lets it go on. CollidersNearestFirst prepares such a list for callers
 * that need it sorted by distance.
 */
#include "game/input/DropSearch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/input/Interactable.h"
#include "game/input/PlacingObjectData.h"

#include <algorithm>

namespace game {

namespace {
// One collider of the search; true once it has found the target.
bool Visit(Interactable& item, engine::Collider2D& collider, const DropSearchOptions& options,
           DropTarget& target) {
    auto* area = collider.gameObject().GetComponent<PlacingObjectData>();
    if (area && options.onlyEnabledAreas && !area->enabled()) {
        area = nullptr;
    }
    if (!area) {
        if (collider.gameObject().CompareTag("Ground")) {
            target.groundSeen = true;
        }
        return false;
    }
    // An item may list the same area twice; every entry is tried, as each would be on its own.
    const auto& accepted = item.arrayOfAreasToCollideWith;
    for (std::size_t k = 0; k < accepted.size(); ++k) {
        // Acceptance goes by the collider itself, so an area counts only if this very collider is
        // in the item's list.
        if (accepted[k].get() != &collider) {
            continue;
        }
        engine::Log::Write(options.logLevel, options.logLine);
        // A point of -1 has two meanings: the area has no points, or none of its points is free.
        // The test below therefore asks for emptiness again, taking the first case and refusing
        // the second.
        const int point =
            area->arrayOfPoints.empty() ? -1 : item.FindNearestAvailableChildPointInArea(static_cast<int>(k));
        if (area->arrayOfPoints.empty() || point != -1) {
            target.area = area;
            target.collider = &collider;
            target.index = static_cast<int>(k);
            target.point = point;
            return true;
        }
    }
    // An area that is full or not accepted does not end the search, and it is not counted as
    // ground either, whatever its tag.
    return false;
}
} // namespace

std::vector<engine::Collider2D*> CollidersNearestFirst(engine::PhysicsWorld& physics, glm::vec2 point,
                                                       float radius) {
    std::vector<engine::Collider2D*> found = physics.OverlapCircleAll(point, radius);
    std::vector<float> distance(found.size());
    std::vector<std::size_t> order(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        distance[i] = found[i]->Distance(point);
        order[i] = i;
    }
    // Indices are sorted instead of colliders, so each distance is measured once. Distances 3, 1,
    // 1 give the order 1, 2, 0, with the tie left as found.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return distance[a] < distance[b]; });
    std::vector<engine::Collider2D*> sorted;
    sorted.reserve(found.size());
    for (std::size_t i : order) {
        sorted.push_back(found[i]);
    }
    return sorted;
}

DropTarget FindDropTarget(Interactable& item, const std::vector<engine::Collider2D*>& found,
                          const DropSearchOptions& options) {
    DropTarget target;
    for (engine::Collider2D* collider : found) {
        if (Visit(item, *collider, options, target)) {
            // Later colliders are not visited, so ground that comes after the chosen area goes
            // unrecorded.
            break;
        }
    }
    return target;
}

DropTarget FindDropTarget(Interactable& item, const std::vector<engine::RaycastHit2D>& found,
                          const DropSearchOptions& options) {
    DropTarget target;
    for (const engine::RaycastHit2D& hit : found) {
        // Hits are taken in the order the caller passes them; nothing is sorted here.
        if (Visit(item, *hit.collider, options, target)) {
            break;
        }
    }
    return target;
}

} // namespace game

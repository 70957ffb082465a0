/*
 * Validates a convex outline and builds it as a Box2D polygon in world space. CheckPoints judges
 * the local points for both SetPoints and BuildShape, and the transformed points are tested once
 * more because scaling can flatten a valid outline. builtPoints_ remembers the outline last tried,
 * which serves both change detection and logging.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/ShapeSpace.h"
#include "engine/platform/Log.h"

#include <box2d/b2_settings.h>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Same checks on world points, quietly: a valid outline scaled to almost nothing is just degenerate.
bool UsableWorldOutline(const b2Vec2* p, int n) {
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (b2DistanceSquared(p[i], p[j]) < kMinPolygonEdge * kMinPolygonEdge) {
                return false;
            }
        }
    }
    // Twice the signed area, summed over the edges. The sign depends on the winding, which a
    // mirroring transform can flip, so only the magnitude counts.
    float area2 = 0.0f;
    for (int i = 0; i < n; ++i) {
        area2 += b2Cross(p[i], p[(i + 1) % n]);
    }
    return std::abs(area2) * 0.5f > kMinShapeExtent * kMinShapeExtent;
}
} // namespace

// The order of the tests matters: coinciding points are ruled out first, so the corner test below
// works with edges that have length.
std::optional<std::string> PolygonCollider2D::CheckPoints(const std::vector<glm::vec2>& pts) {
    const std::size_t n = pts.size();
    if (n < 3) {
        return "needs at least 3 points, got " + std::to_string(n);
    }
    if (n > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        return "takes at most " + std::to_string(b2_maxPolygonVertices) + " points, got " + std::to_string(n);
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const glm::vec2 d = pts[i] - pts[j];
            if (glm::dot(d, d) < kMinPolygonEdge * kMinPolygonEdge) {
                return "points " + std::to_string(i) + " and " + std::to_string(j) + " coincide";
            }
        }
    }
    // For the unit square (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1 and 0, so area2 is 2
    // and the area 1.
    float area2 = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        area2 += Cross(pts[i], pts[(i + 1) % n]);
    }
    if (std::abs(area2) * 0.5f < 1e-6f) {
        return "the points enclose no area";
    }
    // Multiplying by the winding lets clockwise and counter-clockwise outlines pass the same test.
    const float winding = area2 > 0.0f ? 1.0f : -1.0f;
    float turning = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 e1 = pts[(i + 1) % n] - pts[i];
        const glm::vec2 e2 = pts[(i + 2) % n] - pts[(i + 1) % n];
        const float c = Cross(e1, e2);
        // Scaling by both edge lengths compares the sine of the corner's angle, whatever the
        // polygon's size. A point in the middle of a straight edge gives 0 and is rejected too.
        if (c * winding <= 1e-6f * glm::length(e1) * glm::length(e2)) {
            return "not convex at point " + std::to_string((i + 1) % n);
        }
        // Sums the signed turn at the corners: a simple convex outline makes 2 pi in total, a
        // five-pointed star five turns of 144 degrees, which is 4 pi.
        turning += std::atan2(c, glm::dot(e1, e2));
    }
    // Every corner turns the same way, yet a star turns round twice.
    if (std::abs(turning) > 2.0f * std::numbers::pi_v<float> + 0.01f) {
        return "the outline crosses itself";
    }
    return std::nullopt;
}

bool PolygonCollider2D::SetPoints(std::vector<glm::vec2> candidate) {
    if (auto problem = CheckPoints(candidate)) {
        Log::Error("PolygonCollider2D::SetPoints(): " + *problem);
        return false;
    }
    // Only the field changes here. ShapeFieldsChanged then sees it differ from builtPoints_.
    points = std::move(candidate);
    return true;
}

bool PolygonCollider2D::BuildShape(const ColliderFrame& frame) {
    // Compared before builtPoints_ is overwritten. builtOnce_ covers an outline that is empty from
    // the start: it equals the empty builtPoints_, and its error would otherwise not be logged.
    const bool changed = !builtOnce_ || points != builtPoints_;
    builtPoints_ = points;
    builtOnce_ = true;
    if (auto problem = CheckPoints(points)) {
        // Once per distinct outline, not on every move.
        if (changed) {
            Log::Error("PolygonCollider2D::BuildShape(): " + gameObject().path() + ": " + *problem +
                       "; the collider is left out");
        }
        return false;
    }
    b2Vec2 world[b2_maxPolygonVertices];
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        const glm::vec2 p = frame.Point(points[static_cast<std::size_t>(i)] + offset);
        world[i].Set(p.x, p.y);
    }
    // Fails without a log entry, since the outline itself is valid and only its current transform
    // makes it too small.
    if (!UsableWorldOutline(world, n)) {
        return false;
    }
    shape_.Set(world, n);
    shape_.m_radius = 0.0f; // exact overlaps, as for boxes
    return true;
}

namespace {
const bool registered = RegisterType<PolygonCollider2D, Collider2D>(
    "PolygonCollider2D", [](auto& t) { t.field("points", &PolygonCollider2D::points); });
} // namespace

} // namespace engine

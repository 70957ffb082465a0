/*
 * Converts between Euler angles and quaternions, and grows bounding boxes. EulerFromQuat reads its
 * angles from matrix elements that hold for QuatFromEuler's y * x * z product only, so the two
 * must change together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
    if (w < 0.0f) {
        w += 360.0f;
    }
    // Snap values that only differ from a whole turn by rounding.
    if (w >= 360.0f - 1e-4f) {
        w = 0.0f;
    }
    return w;
}
} // namespace

glm::vec3 EulerFromQuat(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // For this rotation order the element equals -sin(x).
    const float m12 = m[2][1];
    float x, y, z;
    if (std::abs(m12) < 0.99999f) {
        x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart,
        // so z is set to 0 and y takes the whole turn.
        x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// A default Bounds is a point at the origin, so growing one takes the origin in.
void Bounds::Encapsulate(const Bounds& other) {
    const glm::vec3 lo = glm::min(min(), other.min());
    const glm::vec3 hi = glm::max(max(), other.max());
    *this = FromMinMax(lo, hi);
}

} // namespace engine

#pragma once

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace support {

// Each component of `actual` within 1e-4 of `expected`; `what` names the case in a failure.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what = "") {
    constexpr float kEps = 1e-4f;
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

} // namespace support

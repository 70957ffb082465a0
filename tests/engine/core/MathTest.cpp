/*
 * Checks the conversion between Euler angles in degrees and quaternions. A rotation is judged by
 * where it sends the axes, not by its angles, since different angles can describe the same
 * rotation.
 */
#include "engine/core/Math.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

namespace {

using support::ExpectNear;

struct EulerCase {
    glm::vec3 degrees;
    glm::vec3 xAxisGoesTo; // where (1, 0, 0) ends up
};

class Euler : public ::testing::TestWithParam<EulerCase> {};

TEST_P(Euler, AppliesZThenXThenYAndRoundTrips) {
    const EulerCase& c = GetParam();
    const glm::quat q = engine::QuatFromEuler(c.degrees);
    ExpectNear(q * glm::vec3(1, 0, 0), c.xAxisGoesTo);
    const glm::quat back = engine::QuatFromEuler(engine::EulerFromQuat(q));
    // Two axes are enough, because a rotation that agrees on both also agrees on the third.
    ExpectNear(back * glm::vec3(1, 0, 0), q * glm::vec3(1, 0, 0));
    ExpectNear(back * glm::vec3(0, 1, 0), q * glm::vec3(0, 1, 0));
}

// For {90, 0, 90}, Z first takes (1, 0, 0) to (0, 1, 0), then X takes that to (0, 0, 1). With X
// first the result would be (0, 1, 0).
INSTANTIATE_TEST_SUITE_P(Cases, Euler,
                         ::testing::Values(EulerCase{{0, 0, 90}, {0, 1, 0}},
                                           EulerCase{{0, 0, -90}, {0, -1, 0}},
                                           EulerCase{{0, 90, 0}, {0, 0, -1}},
                                           EulerCase{{90, 0, 90}, {0, 0, 1}},
                                           EulerCase{{0, 90, 90}, {0, 1, 0}},
                                           EulerCase{{30, 40, 50}, {0.73861f, 0.66341f, -0.11976f}}));

TEST(EulerAngles, AreReportedInZeroTo360) {
    const glm::vec3 e = engine::EulerFromQuat(engine::QuatFromEuler({0, 0, -30}));
    EXPECT_NEAR(e.z, 330.0f, 1e-3f);
    EXPECT_NEAR(engine::EulerFromQuat(engine::QuatFromEuler({0, 0, 360})).z, 0.0f, 1e-3f);
}

} // namespace

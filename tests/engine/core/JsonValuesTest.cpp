/*
 * Checks the readers that turn JSON values into float arrays and colours. Both report failure
 * through their return value and write the output only when the whole value is good, so a caller's
 * defaults survive bad input. The tests prove this by filling the output with known values first
 * and comparing it after the call.
 */
#include "engine/core/JsonValues.h"

#include "engine/core/Color.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct FloatsCase {
    const char* json;
    bool ok;
    float expected[3]; // out after the call, which starts as {7, 8, 9}
};

// Each case runs as a test of its own, so one bad shape does not hide the results of the others.
class ReadFloatsTest : public ::testing::TestWithParam<FloatsCase> {};

// Two or three numbers, as positions and scales are written.
TEST_P(ReadFloatsTest, TakesTwoOrThreeNumbersAndLeavesTheRestAlone) {
    const FloatsCase& c = GetParam();
    float out[3] = {7.0f, 8.0f, 9.0f};
    EXPECT_EQ(engine::ReadFloats(nlohmann::json::parse(c.json), out, 2, 3), c.ok) << c.json;
    // All three slots are compared, even after success: reading [1, 2] must leave the third at 9.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(out[i], c.expected[i]) << c.json << " [" << i << "]";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadFloatsTest,
    ::testing::Values(FloatsCase{"[1, 2]", true, {1, 2, 9}}, FloatsCase{"[1, 2.5, -3]", true, {1, 2.5f, -3}},
                      FloatsCase{"[1]", false, {7, 8, 9}}, FloatsCase{"[1, 2, 3, 4]", false, {7, 8, 9}},
                      // A bad element leaves even the good ones unread.
                      FloatsCase{"[1, \"2\"]", false, {7, 8, 9}},
                      FloatsCase{"[1, null, 3]", false, {7, 8, 9}}, FloatsCase{"3", false, {7, 8, 9}},
                      FloatsCase{"{\"x\": 1, \"y\": 2}", false, {7, 8, 9}}));

TEST(ReadColor, ReadsListsAndHexStrings) {
    engine::Color c;
    ASSERT_TRUE(engine::ReadColor(nlohmann::json::parse("[0.5, 0.25, 1]"), c));
    EXPECT_EQ(c, (engine::Color{0.5f, 0.25f, 1.0f, 1.0f})) << "alpha defaults to 1";
    ASSERT_TRUE(engine::ReadColor(nlohmann::json::parse("[0, 0, 0, 0.5]"), c));
    EXPECT_EQ(c.a, 0.5f);
    ASSERT_TRUE(engine::ReadColor("#ff0080", c));
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // The hex pair 80 is 128, so blue becomes 128 / 255, about 0.502.
    EXPECT_FLOAT_EQ(c.b, 128.0f / 255.0f);
    // The colour still held alpha 0.5 from the list read above, so this shows that six digits set
    // alpha to 1 and do not keep the old value.
    EXPECT_EQ(c.a, 1.0f);
    ASSERT_TRUE(engine::ReadColor("#00000040", c));
    EXPECT_FLOAT_EQ(c.a, 64.0f / 255.0f);
}

TEST(ReadColor, RefusesOtherShapesAndLeavesTheColourAlone) {
    // The refused shapes are lists of two and five, a non-number element, four hex digits, a
    // missing #, letters that are not hex, a trailing space and a bare number.
    for (const char* bad : {"[1, 1]", "[1, 1, 1, 1, 1]", "[1, \"x\", 1]", "\"#ff00\"", "\"ff0080\"",
                            "\"#gg0080\"", "\"#ff0080 \"", "1"}) {
        engine::Color c{0.1f, 0.2f, 0.3f, 0.4f};
        EXPECT_FALSE(engine::ReadColor(nlohmann::json::parse(bad), c)) << bad;
        EXPECT_EQ(c, (engine::Color{0.1f, 0.2f, 0.3f, 0.4f})) << bad;
    }
}

} // namespace

/*
 * Draws a blue 200 x 200 image with different fill settings and reads back single pixels: one that
 * the fill must cover and one that must stay the white of the background.
 */
#include "engine/ui/Image.h"

#include "InterfaceFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    // Left empty when the amount is 0, as no point shows then and the test skips that check.
    std::optional<glm::vec2>
        filled;        // a point that shows (reference pixels from the centre of a 200 x 200 image)
    glm::vec2 missing; // a point that does not
};

class FillTest : public InterfaceDrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, ShowsTheFilledPart) {
    const FillCase& c = GetParam();
    auto& image = Element("Bar", {0.0f, 0.0f}, {200.0f, 200.0f}).AddComponent<Image>();
    image.sprite = Solid("blue.svg", "#0000ff");
    image.type = ImageType::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    world.Step(1.0 / 60.0);
    SDL_Surface* s = Render();
    if (c.filled) {
        EXPECT_TRUE(Near(At(s, *c.filled), kBlue));
    }
    EXPECT_TRUE(Near(At(s, c.missing), kWhite));
}

// The points lie close to the edge of the fill where that matters: 0.9 of 200 is 180, so the bar
// from the left ends at x = 80, with 70 blue and 95 white. A full radial fill must reach (95, 95),
// so it is not cut to a circle; its missing point at y = 150 is outside the image. The names
// become part of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(
        FillCase{"HalfFromLeft", FillMethod::Horizontal, 0, 0.5f, glm::vec2(-50.0f, 0.0f), {50.0f, 0.0f}},
        FillCase{"HalfFromRight", FillMethod::Horizontal, 1, 0.5f, glm::vec2(50.0f, 0.0f), {-50.0f, 0.0f}},
        FillCase{"AlmostFullBar", FillMethod::Horizontal, 0, 0.9f, glm::vec2(70.0f, 0.0f), {95.0f, 0.0f}},
        // From the top, clockwise: a quarter is the top right.
        FillCase{"RadialQuarter", FillMethod::Radial360, 2, 0.25f, glm::vec2(60.0f, 60.0f), {-60.0f, 60.0f}},
        FillCase{"RadialThreeQuarters",
                 FillMethod::Radial360,
                 2,
                 0.75f,
                 glm::vec2(-60.0f, -60.0f),
                 {-60.0f, 60.0f}},
        FillCase{"RadialFullCoversCorners",
                 FillMethod::Radial360,
                 0,
                 1.0f,
                 glm::vec2(95.0f, 95.0f),
                 {0.0f, 150.0f}},
        FillCase{"RadialEmpty", FillMethod::Radial360, 0, 0.0f, std::nullopt, {50.0f, 50.0f}},
        FillCase{"HorizontalEmpty", FillMethod::Horizontal, 0, 0.0f, std::nullopt, {-95.0f, 0.0f}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace engine::test

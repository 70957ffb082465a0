#include "engine/ui/Canvas.h"

#include "InterfaceFixture.h"
#include "engine/core/Camera.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

TEST_F(InterfaceTest, CanvasSpaceLinesUpWithTheCameraView) {
    GameObject& element = Element("Play", {200.0f, -100.0f}, {100.0f, 100.0f});
    element.AddComponent<Image>();
    camera->transform().setPosition({3.0f, 1.0f, engine::kCameraDepth});
    camera->orthographicSize = 5.4f;
    world.Step(1.0 / 60.0);
    // 1 reference pixel = 5.4 x 2 / 1080 = 0.01 world units, from the camera's centre.
    EXPECT_NEAR(element.transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(element.transform().position().y, 0.0f, 1e-4f);

    // Code moves a button to a world position and reads it back; it is drawn there.
    element.transform().setPosition({3.0f, -4.152f + 1.0f, 0.0f});
    world.Step(1.0 / 60.0);
    EXPECT_NEAR(element.transform().position().y, -3.152f, 1e-4f);
    const glm::vec3 screen = camera->WorldToScreenPoint(element.transform().position());
    EXPECT_TRUE(world.IsPointerOverInterface(glm::vec2(screen)));
    EXPECT_NEAR(element.GetComponent<Image>()->screenCenter().x, screen.x, 1e-2f);

    // A zoomed camera scales the canvas with it: the element stays where it is on screen.
    camera->orthographicSize = 2.7f;
    world.Step(1.0 / 60.0);
    EXPECT_NEAR(element.transform().position().y, 1.0f + (-3.152f - 1.0f) * 0.5f, 1e-4f);
}

} // namespace
} // namespace engine::test

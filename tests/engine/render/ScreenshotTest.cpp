#include "engine/render/Screenshot.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

// The sample scene with the starter art loads and draws. PLAYTOWN_SAMPLE_SCREENSHOT=FILE keeps a
// picture of it.
TEST(SampleScene, LoadsAndDrawsTheStarterArt) {
    World world(WorldSettings{{1920, 1080}});
    world.service<Assets>().setRoot(std::filesystem::path(PLAYTOWN_SOURCE_DIR) / "assets");
    SceneFiles::Install(world);
    ASSERT_TRUE(world.scenes().LoadSceneNow("Sample Scene"));
    world.Step(1.0 / 60.0);

    EXPECT_EQ(world.FindObjectsOfType<SkinnedSpriteMesh>().size(), 9u);
    GameObject* play = world.Find("/Canvas/Play Button");
    ASSERT_NE(play, nullptr);
    // The button sits below the middle of the screen and takes the pointer there.
    const glm::vec2 centre = play->GetComponent<Image>()->screenCenter();
    EXPECT_NEAR(centre.x, 960.0f, 0.5f);
    EXPECT_NEAR(centre.y, 540.0f - 80.0f, 0.5f);
    EXPECT_TRUE(world.IsPointerOverInterface(centre));
    EXPECT_FALSE(world.IsPointerOverInterface({100.0f, 100.0f}));

    SDL_Surface* frame = world.service<ScreenCapture>().RenderOffscreen();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(world.service<ScreenCapture>().offscreenRenderer()->texts().renders(), 1);
    if (const char* path = std::getenv("PLAYTOWN_SAMPLE_SCREENSHOT")) {
        EXPECT_TRUE(Screenshot(world, path));
    }
}

} // namespace
} // namespace engine::test

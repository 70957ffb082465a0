/*
 * Checks that pressing the can starts its particle effect, plays its sound once through the shared
 * sound manager and holds the camera until the finger lifts. The handlers are called directly, so
 * the can needs no collider here.
 */
#include "game/props/tap/AirFreshnerScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "tests/game/props/tap/TapPropsFixture.h"

namespace game::test {
namespace {

using AirFreshnerScriptTest = TapPropsFixture;

TEST_F(AirFreshnerScriptTest, AirFreshenerSpraysOnEveryPress) {
    engine::GameObject& can = MakeObject("AirFreshener", {1.0f, 1.0f});
    auto& effect = MakeObject("Spray", {1.0f, 2.0f}).AddComponent<engine::ParticleSystem>();
    effect.duration = 0.5f;
    auto& freshener = can.AddComponent<AirFreshnerScript>();
    freshener.airFreshnerSound = Sound("air_freshener_spray.wav");
    freshener.airFreshnerPS = &effect;
    Begin();
    freshener.OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(effect.isPlaying());
    // The sound is looked for on the manager's effect source, as the can is given no source of its
    // own.
    engine::AudioSource* effects = sounds->effectSource.get();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->playingOneShots(), (std::vector<std::string>{"sounds/air_freshener_spray.wav"}));
    freshener.OnMouseUp();
    EXPECT_FALSE(CameraController::stop);
}

} // namespace
} // namespace game::test

/*
 * Checks that a curtain's SplashController plays the opening clip on its first frame and then
 * switches its Animator between closing and opening inside each call, without waiting for a frame.
 */
#include "game/shell/SplashController.h"

#include "engine/anim/Animator.h"
#include "support/FreshLaunch.h"
#include "support/WorldFixture.h"

#include <string>

namespace game::test {
namespace {

// FreshLaunch is listed first so that it is constructed before the world.
class SplashControllerTest : private support::FreshLaunch, public support::WorldFixture {};

std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    return clip;
}

TEST_F(SplashControllerTest, CurtainOpensOnItsFirstFrameAndClosesWhenAsked) {
    engine::GameObject& curtain = Make("Curtain");
    auto& animator = curtain.AddComponent<engine::Animator>();
    const auto idle = Clip("CurtainIdle");
    const auto opening = Clip("SplashOpen");
    const auto closing = Clip("SplashClose");
    // Idle leads the list, so reaching "SplashOpen" takes a deliberate choice of clip.
    animator.clips = {idle, opening, closing};
    auto& splash = curtain.AddComponent<SplashController>();
    splash.openingAnimation = opening;
    splash.closingAnimation = closing;
    // The instance must be set before the first frame.
    EXPECT_EQ(SplashController::instance.get(), &splash);

    Step();
    EXPECT_EQ(animator.currentState(), "SplashOpen");
    splash.CloseSplash();
    EXPECT_EQ(animator.currentState(), "SplashClose");
    splash.OpenSplash();
    EXPECT_EQ(animator.currentState(), "SplashOpen");
}

} // namespace
} // namespace game::test

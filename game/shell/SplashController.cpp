/*
 * Plays the curtain's opening and closing clips through one animator. OpenSplash and CloseSplash
 * differ only in the clip they hand to PlayState, which needs the animator that Start looks up on
 * the same object. A call made before Start therefore plays nothing and logs a warning.
 */
#include "game/shell/SplashController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"

namespace game {

engine::Handle<SplashController> SplashController::instance;

void SplashController::Awake() {
    instance = this;
}

void SplashController::Start() {
    myAnimator = gameObject().GetComponent<engine::Animator>();
    OpenSplash();
}

void SplashController::OpenSplash() {
    PlayState(openingAnimation);
}

void SplashController::CloseSplash() {
    PlayState(closingAnimation);
}

void SplashController::PlayState(const std::shared_ptr<const engine::AnimationClip>& clip) {
    if (!myAnimator || !clip) {
        engine::Log::Warning("SplashController::PlayState(): the curtain has no animator or no clip");
        return;
    }
    // The clip itself is not handed over, just its name, so the animator needs a state called
    // exactly that.
    myAnimator->Play(clip->name);
}

namespace {
const bool registered =
    engine::RegisterType<SplashController, engine::Behaviour>("SplashController", [](auto& t) {
        t.field("openingAnimation", &SplashController::openingAnimation);
        t.field("closingAnimation", &SplashController::closingAnimation);
        t.op("OpenSplash", &SplashController::OpenSplash);
        t.op("CloseSplash", &SplashController::CloseSplash);
    });
} // namespace

} // namespace game

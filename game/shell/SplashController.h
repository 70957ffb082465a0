#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>

namespace game {

// The transition curtain: an animated object that opens when its scene starts and closes before a
// direct scene change. The clips' names are the states its animator plays.
class SplashController : public engine::Behaviour {
public:
    static engine::Handle<SplashController> instance;

    std::shared_ptr<const engine::AnimationClip> openingAnimation;
    std::shared_ptr<const engine::AnimationClip> closingAnimation;

    void Awake() override;
    void Start() override;

    void OpenSplash();
    void CloseSplash();

private:
    void PlayState(const std::shared_ptr<const engine::AnimationClip>& clip);

    engine::Handle<engine::Animator> myAnimator;
};

} // namespace game

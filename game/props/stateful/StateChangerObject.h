#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundManager.h"

#include <memory>
#include <vector>

namespace game {

// A tap-to-cycle prop: each tap shows the next sprite or plays the next animation state, starting
// over after the last.
class StateChangerObject : public engine::Behaviour {
public:
    bool isSpriteBased = false;
    std::vector<std::shared_ptr<const engine::Sprite>> arrayOfSpritesToChangeWith;
    std::vector<std::shared_ptr<const engine::AnimationClip>> arrayOfAnimatioinClips;
    ClipPtr tappingSound;
    // Taps since the sequence last started over.
    int touchCount = 0;
    engine::Handle<engine::SpriteRenderer> mySpriteRenderer;
    engine::Handle<engine::Animator> myAnimator;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    // How many states the taps go through before starting over (sprites or animation clips).
    [[nodiscard]] int stepCount() const;
};

} // namespace game

/*
 * Steps a prop through a list of sprites or animation clips, one entry per tap. Start caches the
 * renderer and animator that OnMouseDown drives, and isSpriteBased decides both which list is
 * shown and, through stepCount, how long the cycle is.
 */
#include "game/props/stateful/StateChangerObject.h"

#include "engine/core/Reflection.h"
#include "game/input/CameraController.h"

namespace game {

void StateChangerObject::Start() {
    mySpriteRenderer = GetComponent<engine::SpriteRenderer>();
    myAnimator = GetComponent<engine::Animator>();
}

void StateChangerObject::OnMouseDown() {
    if (!enabled()) {
        return;
    }
    CameraController::stop = true;
    if (tappingSound && SoundManager::instance) {
        SoundManager::instance->PlayEffect(tappingSound);
    }
    const int steps = stepCount();
    int t = touchCount;
    // The restart happens on the tap after the last entry, not on the last one. With three
    // sprites, touchCount is 3 after the third tap, and the fourth resets it and shows sprite 0.
    if (t >= steps) {
        touchCount = 0;
        t = 0;
    }
    // False only for an empty list, where slot 0 does not exist.
    if (t < steps) {
        if (isSpriteBased) {
            if (mySpriteRenderer) {
                mySpriteRenderer->sprite = arrayOfSpritesToChangeWith[static_cast<std::size_t>(t)];
            }
        } else if (myAnimator && arrayOfAnimatioinClips[static_cast<std::size_t>(t)]) {
            // The clip only supplies the name of the state to play; an empty entry leaves the
            // animator as it is but still uses up a tap.
            myAnimator->Play(arrayOfAnimatioinClips[static_cast<std::size_t>(t)]->name);
        }
    }
    touchCount += 1;
}

int StateChangerObject::stepCount() const {
    return static_cast<int>(isSpriteBased ? arrayOfSpritesToChangeWith.size()
                                          : arrayOfAnimatioinClips.size());
}

void StateChangerObject::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered =
    engine::RegisterType<StateChangerObject, engine::Behaviour>("StateChangerObject", [](auto& t) {
        t.field("isSpriteBased", &StateChangerObject::isSpriteBased);
        t.field("arrayOfSpritesToChangeWith", &StateChangerObject::arrayOfSpritesToChangeWith);
        t.field("arrayOfAnimatioinClips", &StateChangerObject::arrayOfAnimatioinClips);
        t.field("tappingSound", &StateChangerObject::tappingSound);
        t.field("touchCount", &StateChangerObject::touchCount);
        t.op("OnMouseDown", &StateChangerObject::OnMouseDown);
        t.op("OnMouseUp", &StateChangerObject::OnMouseUp);
    });
} // namespace

} // namespace game

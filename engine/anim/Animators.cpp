/*
 * Keeps the list of enabled animators and steps them each frame, blanking entries removed during a
 * pass and erasing them after it.
 */
#include "engine/anim/Animators.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// A second entry would advance the animator twice a frame. One removed and added again during a
// pass gets a new slot at the end and resumes next frame.
void Animators::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
        animators_.push_back(&animator);
    }
}

void Animators::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) {
        return;
    }
    if (iterating_) {
        *it = nullptr; // keep indices stable for the running pass
        holes_ = true;
    } else {
        animators_.erase(it);
    }
}

int Animators::count() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](auto* a) { return a; }));
}

void Animators::PostUpdate() {
    Advance(world().time().deltaTime());
}

void Animators::Advance(float dt) {
    iterating_ = true;
    // Animators enabled during the pass start on the next frame.
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        // Checked at its turn, since an earlier animator's events may have removed or disabled
        // this one.
        if (a && !a->isDestroying() && a->isActiveAndEnabled()) {
            a->Evaluate(dt);
        }
    }
    iterating_ = false;
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = false;
    }
}

} // namespace engine

/*
 * Forwards each call on a tween handle to the pool slot it names. The slot is looked up afresh by
 * index and generation every time, so a handle whose slot was freed or reused finds nothing and
 * the call has no effect. A default-constructed handle has no owner and behaves the same way.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine {

// A later call replaces the earlier callback. On an ended tween the callback is dropped without
// being run.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (owner_) {
        if (auto* s = owner_->Find(index_, generation_)) {
            s->onComplete = std::move(callback);
        }
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (owner_) {
        if (auto* s = owner_->Find(index_, generation_)) {
            s->ease = ease;
        }
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (owner_) {
        // Ignored once the start value has been captured, since the tween is already moving.
        if (auto* s = owner_->Find(index_, generation_); s && !s->started) {
            s->delay = std::max(0.0f, seconds);
        }
    }
    return *this;
}

void Tween::Kill() {
    // Free takes only an index, so the generation must be checked here; otherwise an old handle
    // could end a newer tween in the same slot.
    if (owner_ && owner_->Find(index_, generation_)) {
        owner_->Free(index_);
    }
}

void Tween::Pause() {
    if (owner_) {
        if (auto* s = owner_->Find(index_, generation_)) {
            s->paused = true;
        }
    }
}

void Tween::Play() {
    if (owner_) {
        if (auto* s = owner_->Find(index_, generation_)) {
            s->paused = false;
        }
    }
}

bool Tween::IsActive() const {
    const Tweens* owner = owner_;
    const auto* s = owner ? owner->Find(index_, generation_) : nullptr;
    // A slot stays live after its target is destroyed until a step notices, hence the extra Alive
    // test.
    return s && owner->Alive(*s);
}

bool Tween::IsPlaying() const {
    const Tweens* owner = owner_;
    const auto* s = owner ? owner->Find(index_, generation_) : nullptr;
    // A tween still waiting out its delay counts as playing.
    return s && !s->paused && owner->Alive(*s);
}

} // namespace engine

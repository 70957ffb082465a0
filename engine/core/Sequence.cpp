/*
 * Decides when a suspended coroutine may go on. Each awaiter records its wait in the promise
 * through Suspend, and Ready later checks that record against the world's clock. Bind must have
 * set the world before the first co_await, which reads it.
 */
#include "engine/core/Sequence.h"

#include "engine/core/World.h"

namespace engine {

bool Sequence::Ready() const {
    const promise_type& p = handle_.promise();
    const World& w = *p.world;
    // A wait begun in frame 10 is refused until frame 11, so even Wait(0) skips a frame.
    if (w.time().frameCount() <= p.afterFrame) {
        return false;
    }
    switch (p.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame:
        return true;
    case WaitKind::GameTime:
        // The small slack absorbs rounding in the summed frame times.
        return w.time().time() >= p.until - 1e-6;
    case WaitKind::RealTime:
        return w.time().realtimeSinceStartup() >= p.until - 1e-6;
    case WaitKind::Until:
        return !p.predicate || p.predicate();
    }
    return true;
}

namespace {
void Suspend(Sequence::Handle h, Sequence::WaitKind kind, double until) {
    auto& p = h.promise();
    p.kind = kind;
    p.until = until;
    p.afterFrame = p.world->time().frameCount();
    p.predicate = nullptr;
}
} // namespace

void Wait::await_suspend(Sequence::Handle h) const {
    const World& w = *h.promise().world;
    Suspend(h, Sequence::WaitKind::GameTime, w.time().time() + seconds);
}

void WaitRealtime::await_suspend(Sequence::Handle h) const {
    const World& w = *h.promise().world;
    Suspend(h, Sequence::WaitKind::RealTime, w.time().realtimeSinceStartup() + seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    Suspend(h, Sequence::WaitKind::NextFrame, 0.0);
}

void WaitUntil::await_suspend(Sequence::Handle h) const {
    Suspend(h, Sequence::WaitKind::Until, 0.0);
    // Stored after Suspend, which clears the predicate of an earlier wait.
    h.promise().predicate = predicate;
}

} // namespace engine

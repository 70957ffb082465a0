#include "engine/core/Behaviour.h"

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

namespace {
Behaviour::SequenceId NextSequenceId() {
    static Behaviour::SequenceId counter = 0;
    return ++counter;
}
} // namespace

Behaviour::~Behaviour() {
    // Frames are destroyed with the vector; a sequence never outlives its owner.
    sequences_.clear();
}

Behaviour::SequenceId Behaviour::StartSequence(Sequence sequence) {
    if (!sequence.valid() || isDestroying() || !gameObject().activeInHierarchy()) {
        return 0;
    }
    sequence.Bind(world());
    const SequenceId id = NextSequenceId();
    sequences_.push_back({id, std::move(sequence)});
    // Run up to the first co_await now. The frame stays owned by the vector entry; index access
    // because the sequence may start further sequences (reallocating the vector).
    ++executing_;
    {
        std::coroutine_handle<> frame = sequences_.back().sequence.frame();
        frame.resume();
    }
    --executing_;
    // Found again by id: the sequence may have started others meanwhile.
    for (Running& r : sequences_) {
        if (r.id == id) {
            ReportFailure(r, "Behaviour::StartSequence()");
        }
    }
    Cleanup();
    if (!sequences_.empty()) {
        world().WatchSequences(*this);
    }
    return id;
}

void Behaviour::StopSequence(SequenceId id) {
    for (auto& r : sequences_) {
        if (r.id == id) {
            r.stopped = true;
        }
    }
    Cleanup();
}

void Behaviour::StopAllSequences() {
    for (auto& r : sequences_) {
        r.stopped = true;
    }
    Cleanup();
}

void Behaviour::Cleanup() {
    // A sequence may stop itself (or its siblings) while it runs: its frame is only destroyed once
    // no sequence of this behaviour is executing.
    if (executing_ > 0) {
        return;
    }
    std::erase_if(sequences_, [](const Running& r) { return r.stopped || r.sequence.done(); });
}

void Behaviour::ReportFailure(Running& running, const char* during) {
    const std::exception_ptr failure = running.sequence.TakeFailure();
    if (!failure) {
        return;
    }
    running.stopped = true;
    std::string what = "an exception that is no std::exception";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error(std::string(during) + ": a sequence of " +
               (type() ? type()->name : std::string("an unregistered type")) + " on " + gameObject().path() +
               " threw and is stopped: " + what);
}

void Behaviour::TickSequences() {
    // Only entries present at the start run this frame; new ones wait for the next frame.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count && i < sequences_.size(); ++i) {
        if (sequences_[i].stopped || sequences_[i].sequence.done() || !sequences_[i].sequence.Ready()) {
            continue;
        }
        ++executing_;
        std::coroutine_handle<> frame = sequences_[i].sequence.frame();
        frame.resume();
        --executing_;
        ReportFailure(sequences_[i], "Behaviour::TickSequences()");
        if (isDestroying()) {
            break;
        }
    }
    Cleanup();
}

void Behaviour::Invoke(std::string_view operation, float delay) {
    if (!type() || !type()->FindOperation(operation)) {
        Log::Error("Behaviour::Invoke(): " + std::string(type() ? type()->name : "unregistered type") +
                   " has no operation \"" + std::string(operation) + "\"");
        return;
    }
    world().delayedCalls().Add(*this, std::string(operation), world().time().time() + delay);
}

void Behaviour::CancelInvoke(std::string_view operation) {
    world().delayedCalls().Cancel(*this, operation, false);
}
void Behaviour::CancelInvoke() {
    world().delayedCalls().Cancel(*this, {}, true);
}
bool Behaviour::IsInvoking(std::string_view operation) const {
    return world().delayedCalls().Has(*this, operation);
}

} // namespace engine

int engine::Behaviour::runningSequenceCount() const {
    return static_cast<int>(std::count_if(sequences_.begin(), sequences_.end(),
                                          [](const Running& r) { return !r.stopped && !r.sequence.done(); }));
}

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class World;

// A timed sequence: a C++20 coroutine that a behaviour starts and owns. It runs at once up to its
// first co_await, then resumes on later frames (once per frame at most, after every Update):
//
//     Sequence ItemMover::DelayedDrop() {
//         co_await Wait(0.05f);
//         ...
//     }
//     StartSequence(DelayedDrop());
//
// The owner stopping its sequences, being deactivated or destroyed destroys the coroutine frame, so a
// sequence never runs after its owner is gone. A Sequence value that is never started does nothing.
// An exception that leaves a sequence ends that sequence only: its owner logs it and the game goes on.
class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, GameTime, RealTime, NextFrame, Until };

    struct promise_type {
        World* world = nullptr;
        WaitKind kind = WaitKind::None;
        double until = 0.0;       // game or real time at which the wait ends
        long long afterFrame = 0; // never resume in the frame that suspended
        std::function<bool()> predicate;
        // What ended the sequence early, for its owner to report.
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept, not thrown on: an exception thrown out of a resume would cross the frame loop.
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Sequence() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // For the scheduler: true when the awaited condition holds.
    bool Ready() const;
    // The raw frame, for the scheduler: resumed through a copy so the Sequence object itself may
    // move while the coroutine runs.
    std::coroutine_handle<> frame() const { return handle_; }
    void Bind(World& world) { handle_.promise().world = &world; }
    // The exception that ended the sequence, once; null when there was none.
    std::exception_ptr TakeFailure() {
        return handle_ ? std::exchange(handle_.promise().failure, nullptr) : nullptr;
    }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// co_await Wait(s): s seconds of game time (stops while the time scale is 0). The waits have
// constructors, so that Wait(s) builds with compilers that lack C++20's parenthesised aggregates.
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitRealtime(s): s seconds of real time, whatever the time scale.
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resume on the first later frame where pred() is true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

} // namespace engine

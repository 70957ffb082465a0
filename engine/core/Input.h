#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f}; // screen pixels, origin bottom left
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// One raw input event from a source: SDL, the automation driver or a test. Screen pixels, origin at
// the bottom left.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, BackKey };
    Kind kind = Kind::FingerDown;
    int fingerId = 0;
    glm::vec2 position{0.0f};
    bool fromMouse = false; // the mouse drives finger 0 and the pointer
};

// The per-frame input state the game reads, built from the queue at the start of each frame.
// Events for one finger are applied one per frame, so a press and release that arrive together
// still produce a Began frame and then an Ended frame.
class Input {
public:
    void Push(const InputEvent& event) { queue_.push_back(event); }
    bool hasPendingEvents() const { return !queue_.empty(); }

    // Touches.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(index); }
    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // Pointer: finger 0 (or the mouse) as a mouse-like pointer.
    glm::vec2 pointerPosition() const { return pointer_; }
    bool mouseButtonDown() const { return down_; }
    bool mouseButtonUp() const { return up_; }
    bool mouseButtonHeld() const { return held_; }
    // The pointer's finger was cancelled by the system this frame (mouseButtonUp() is true too).
    bool pointerCanceled() const { return canceled_; }

    // The device's back key (Escape on desktop): true on the frame it went down.
    bool backKeyDown() const { return backDown_; }
    // Whoever answered the back key takes it: nothing that reads it later in the frame sees it.
    void ConsumeBackKey() { backDown_ = false; }

    // Finger 0's current (or last) press: where and when it went down (real seconds, the clock the
    // world hands BeginFrame), and the farthest it has strayed from there since, in pixels. What the
    // tap rule (TapRule) reads.
    glm::vec2 pressPosition() const { return pressPosition_; }
    double pressTime() const { return pressTime_; }
    float pressTravel() const { return pressTravel_; }

    // Called by the world once per frame, with the real time of the frame.
    void BeginFrame(double now = 0.0);

private:
    struct Finger {
        int id;
        glm::vec2 position;
        glm::vec2 lastPosition;
        bool down;
        bool ended;
        bool canceled;
        bool began;
        bool moved;
    };
    Finger* FindFinger(int id);

    std::deque<InputEvent> queue_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    glm::vec2 pointer_{0.0f};
    bool down_ = false;
    bool up_ = false;
    bool held_ = false;
    bool canceled_ = false;
    bool backDown_ = false;
    bool multiTouch_ = true;
    glm::vec2 pressPosition_{0.0f};
    double pressTime_ = 0.0;
    float pressTravel_ = 0.0f;
};

} // namespace engine

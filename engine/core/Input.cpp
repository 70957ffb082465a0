#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

Input::Finger* Input::FindFinger(int id) {
    for (auto& f : fingers_) {
        if (f.id == id) {
            return &f;
        }
    }
    return nullptr;
}

void Input::BeginFrame(double now) {
    std::erase_if(fingers_, [](const Finger& f) { return f.ended || f.canceled; });
    for (auto& f : fingers_) {
        f.began = false;
        f.moved = false;
        f.lastPosition = f.position;
    }
    backDown_ = false;

    // Apply queued events; a finger changes between down and up at most once per frame so that
    // every phase is seen by the game for at least one frame.
    while (!queue_.empty()) {
        const InputEvent& e = queue_.front();
        if (e.kind == InputEvent::Kind::BackKey) {
            backDown_ = true;
            queue_.pop_front();
            continue;
        }
        Finger* f = FindFinger(e.fingerId);
        if (e.kind == InputEvent::Kind::FingerDown) {
            if (f) {
                if (f->began || f->ended || f->canceled) {
                    break; // next frame
                }
                // A second down without an up: treat it as a move.
                f->position = e.position;
                f->moved = true;
            } else {
                fingers_.push_back({e.fingerId, e.position, e.position, true, false, false, true, false});
            }
        } else if (e.kind == InputEvent::Kind::FingerMove) {
            if (f) {
                if (f->ended || f->canceled) {
                    break;
                }
                f->position = e.position;
                f->moved = f->position != f->lastPosition || f->moved;
            }
        } else { // up or cancel
            if (f) {
                if (f->began || f->ended || f->canceled) {
                    if (f->began && !f->ended && !f->canceled) {
                        break; // keep the began frame on its own
                    }
                    break;
                }
                f->position = e.position;
                f->down = false;
                (e.kind == InputEvent::Kind::FingerUp ? f->ended : f->canceled) = true;
            }
        }
        queue_.pop_front();
    }

    touches_.clear();
    for (const auto& f : fingers_) {
        if (!multiTouch_ && !touches_.empty()) {
            break;
        }
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.position - f.lastPosition;
        if (f.began) {
            t.phase = TouchPhase::Began;
        } else if (f.ended) {
            t.phase = TouchPhase::Ended;
        } else if (f.canceled) {
            t.phase = TouchPhase::Canceled;
        } else if (f.moved && t.deltaPosition != glm::vec2(0.0f)) {
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        touches_.push_back(t);
    }

    // The pointer follows finger 0 (the mouse on desktop), whatever other fingers do.
    down_ = up_ = canceled_ = false;
    if (const Finger* pointerFinger = FindFinger(0)) {
        const Finger& f = *pointerFinger;
        pointer_ = f.position;
        down_ = f.began;
        up_ = f.ended || f.canceled;
        canceled_ = f.canceled;
        held_ = !up_;
        if (f.began) {
            pressPosition_ = f.position;
            pressTime_ = now;
            pressTravel_ = 0.0f;
        }
        pressTravel_ = std::max(pressTravel_, glm::length(f.position - pressPosition_));
    } else {
        held_ = false;
    }
}

} // namespace engine

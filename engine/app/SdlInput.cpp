/*
 * Translates one SDL event at a time into at most one InputEvent, remembering the mouse button and
 * the finger slots between calls. Positions depend on the sizes last given to setSizes. Events
 * must be passed in the order they happened, since a move counts only after its press.
 */
#include "engine/app/SdlInput.h"

namespace engine {

void SdlInput::setSizes(glm::ivec2 windowSize, glm::ivec2 screenSize) {
    // At least 1 in each direction, so a window reported as 0 wide cannot make FromWindow divide
    // by zero.
    windowSize_ = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    screenSize_ = glm::max(glm::vec2(screenSize), glm::vec2(1.0f));
}

glm::vec2 SdlInput::FromWindow(float x, float y) const {
    // With a 1280x720 window on a 2560x1440 screen the scale is 2, so (320, 180) becomes (640,
    // 1440 - 360 = 1080).
    const glm::vec2 scale = screenSize_ / windowSize_;
    return {x * scale.x, screenSize_.y - y * scale.y};
}

glm::vec2 SdlInput::FromNormalised(float x, float y) const {
    return {x * screenSize_.x, screenSize_.y - y * screenSize_.y};
}

// Known ids are looked up before a free slot is taken, so a repeated press keeps its number. If
// fingers 0 and 1 are down and 0 lifts, the next new finger becomes 0 while the other stays 1.
int SdlInput::FingerFor(SDL_FingerID id, bool down) {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (used_[i] && fingers_[i] == id) {
            return static_cast<int>(i);
        }
    }
    if (!down) {
        // A move or release whose press was not seen has no slot; Translate drops it.
        return -1;
    }
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (!used_[i]) {
            fingers_[i] = id;
            used_[i] = true;
            return static_cast<int>(i);
        }
    }
    fingers_.push_back(id);
    used_.push_back(true);
    return static_cast<int>(fingers_.size() - 1);
}

void SdlInput::ForgetFinger(SDL_FingerID id) {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (used_[i] && fingers_[i] == id) {
            used_[i] = false;
        }
    }
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& e) {
    InputEvent out;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
        out.kind = mouseDown_ ? InputEvent::Kind::FingerDown : InputEvent::Kind::FingerUp;
        out.position = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        out.fromMouse = true;
        return out;
    case SDL_MOUSEMOTION:
        // Motion without the left button held is hovering, not a drag.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) {
            return std::nullopt;
        }
        out.kind = InputEvent::Kind::FingerMove;
        out.position = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        out.fromMouse = true;
        return out;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (finger < 0) {
            return std::nullopt;
        }
        out.kind = e.type == SDL_FINGERDOWN   ? InputEvent::Kind::FingerDown
                   : e.type == SDL_FINGERUP ? InputEvent::Kind::FingerUp
                                            : InputEvent::Kind::FingerMove;
        // The slot is freed only after FingerFor has read it, so the release still carries the
        // finger's number.
        if (e.type == SDL_FINGERUP) {
            ForgetFinger(e.tfinger.fingerId);
        }
        out.fingerId = finger;
        out.position = FromNormalised(e.tfinger.x, e.tfinger.y);
        return out;
    }
    case SDL_KEYDOWN:
        // Repeats are skipped: holding the key gives one event.
        if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
            out.kind = InputEvent::Kind::BackKey;
            return out;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace engine

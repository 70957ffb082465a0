#pragma once

#include "engine/core/Input.h"

#include <SDL.h>
#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {

// Turns SDL's mouse, touch and key events into the game's input events. The left mouse button is
// finger 0; touch fingers get small ids in the order they went down (the first is 0, so a touch
// screen and a mouse drive the game alike); touches that SDL also reports as mouse events are taken
// once, as touches. Escape and the device's back button are the back key. Positions become screen
// pixels with the origin at the bottom left.
class SdlInput {
public:
    // `windowSize`: the window in SDL's event coordinates; `screenSize`: the game's screen in pixels
    // (they differ on high-density displays).
    void setSizes(glm::ivec2 windowSize, glm::ivec2 screenSize);

    // The game's event for an SDL event, or nullopt for events the game does not read.
    [[nodiscard]] std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    glm::vec2 FromWindow(float x, float y) const;
    glm::vec2 FromNormalised(float x, float y) const;
    int FingerFor(SDL_FingerID id, bool down);
    void ForgetFinger(SDL_FingerID id);

    glm::vec2 windowSize_{1280.0f, 720.0f};
    glm::vec2 screenSize_{1280.0f, 720.0f};
    bool mouseDown_ = false;
    std::vector<SDL_FingerID> fingers_; // index = the game's finger id
    std::vector<bool> used_;            // whether that id is held by a finger now
};

} // namespace engine

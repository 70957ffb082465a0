#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

#include <glm/glm.hpp>

namespace engine {

class FrameRenderer;

// Base of the drawn interface elements (images, texts). The element's rectangle is its
// RectTransform's, or its own natural size when it has none. `raycastTarget` elements count for
// the event system's pointer queries and take presses (a transparent one too).
class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Rectangle in local reference pixels.
    glm::vec2 rectSize() const;
    glm::vec2 rectMin() const;
    // Whether a screen point (pixels, origin bottom left) is inside the rectangle as drawn.
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // The rectangle's centre in screen pixels.
    glm::vec2 screenCenter() const;

    virtual void Draw(FrameRenderer& renderer) const = 0;

protected:
    // Size used without a RectTransform.
    virtual glm::vec2 naturalSize() const { return {100.0f, 100.0f}; }
    // Colour multiplier of the element (a non-interactable button greys out its graphics).
    Color drawColor() const;
};

} // namespace engine

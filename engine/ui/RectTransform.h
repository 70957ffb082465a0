#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

// Size and pivot of an interface element, in reference pixels (the canvas's 1920x1080 units). The
// element's position is its transform's: local positions are reference pixels from the parent's
// origin (for a canvas's direct children, the centre of the screen).
class RectTransform : public Component {
public:
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f}; // fraction of the size; (0.5, 0.5) is the centre

    glm::vec2 localMin() const { return -pivot * size; }
};

} // namespace engine

#pragma once

#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {

class Camera;

// The root of a screen-space user interface; its elements are the game objects below it.
//
// The canvas lines up with the main camera's view: every frame (before the behaviours' Update and
// again before drawing) it moves to the camera's x and y (z = 0) and scales itself so that one
// reference pixel is orthographicSize x 2 / 1080 world units. Element local positions and sizes
// are therefore reference pixels, the canvas height always spans the screen height, and an
// element's world position is where it is seen in the world's view: code may tween a button to a
// world position and read it back. A wider window shows more reference pixels at the sides.
//
// Canvases draw over the world, by sortingOrder (equal orders in the order they were enabled);
// within a canvas, elements draw in hierarchy order. A canvas below another canvas is drawn as
// part of its parent.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};

    // World units per reference pixel for the given camera (or the default view without one).
    float UnitsPerReferencePixel(const Camera* camera) const;
    // Follows the camera now (a nested canvas stays where its parent puts it).
    void Sync();
    bool isRootCanvas() const;
    std::uint64_t enableOrder() const { return enableOrder_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t enableOrder_ = 0;
};

} // namespace engine

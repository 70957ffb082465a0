#pragma once

#include "engine/render/Renderer.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A line through world positions (a cord from its anchor to the item it holds), drawn as a strip
// whose width and colour go from the start values at the first point to the end values at the
// last, by length along the line. Alpha is part of the colours.
class LineRenderer : public Renderer {
public:
    std::vector<glm::vec3> positions; // world space
    float startWidth = 0.1f;          // world units
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; existing ones are kept.
    void setPositionCount(int count);
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    Bounds bounds() const override;
};

} // namespace engine

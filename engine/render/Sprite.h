#pragma once

#include "engine/core/Asset.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {

// A picture: an SVG (rasterised by the presentation layer at the size it is drawn) or a PNG. Its
// size is read from the file's header, so bounds and queries work without a window.
struct Sprite final : Asset {
    glm::vec2 pixelSize{0.0f}; // at 100 pixels per world unit
    bool isVector = false;

    glm::vec2 worldSize() const;

    // Reads the size from an SVG's width/height (or viewBox) or a PNG's header.
    static std::optional<glm::vec2> ReadPixelSize(const std::string& file, bool& isVector,
                                                  std::string& error);
};

} // namespace engine

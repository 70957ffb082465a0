#pragma once

#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteTexture.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A picture the texture and text caches keep, in the form the drawing back end needs: an SDL
// texture (alpha blended) for an SDL renderer, or for the software rasteriser the surface itself in
// ARGB8888 with the span of visible texels of each row. Empty when it could not be made.
class OwnedTexture {
public:
    OwnedTexture() = default;
    // `renderer` null: for the software rasteriser. The size is the surface's even if the texture
    // cannot be made (logged with SDL's reason).
    static OwnedTexture FromSurface(SDL_Renderer* renderer, SurfacePtr surface);

    bool valid() const { return texture_ || surface_; }
    glm::ivec2 size() const { return size_; }
    SpriteTexture view() const {
        return {texture_.get(), surface_.get(), size_, rowSpans_.empty() ? nullptr : rowSpans_.data()};
    }

    // Fills `spans` (first and one past the last texel that is not fully transparent, two values a
    // row) for an ARGB8888 surface; empty for a surface too wide to measure.
    static void MeasureRows(const SDL_Surface& surface, std::vector<std::uint16_t>& spans);

private:
    TexturePtr texture_;
    SurfacePtr surface_;
    std::vector<std::uint16_t> rowSpans_;
    glm::ivec2 size_{0};
};

} // namespace engine

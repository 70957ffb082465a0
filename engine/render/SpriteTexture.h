#pragma once

#include <SDL.h>
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// A picture ready to draw and the size it was made at (pixels): an SDL texture for an SDL
// renderer, or an ARGB8888 surface for the software rasteriser.
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
    glm::ivec2 size{0};
    // Software only: per texel row, the first and one past the last texel that is not fully
    // transparent (so unrotated draws skip transparent margins), or null.
    const std::uint16_t* rowSpans = nullptr;

    bool valid() const { return texture || surface; }
    const void* key() const { return texture ? static_cast<const void*>(texture) : surface; }
};

} // namespace engine

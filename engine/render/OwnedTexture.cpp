/*
 * Turns a loaded surface into what one of the two back ends draws from. With a renderer the pixels
 * go into a texture and the surface is not kept; without one the surface itself is kept and its
 * rows are measured.
 */
#include "engine/render/OwnedTexture.h"

#include "engine/platform/Log.h"

#include <cstddef>
#include <string>

namespace engine {

OwnedTexture OwnedTexture::FromSurface(SDL_Renderer* renderer, SurfacePtr surface) {
    OwnedTexture out;
    if (!surface) {
        return out;
    }
    out.size_ = {surface->w, surface->h};
    if (!renderer) {
        if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            // The conversion runs on the old surface before reset replaces it. If it fails the
            // result is null, so valid() is false though the size is set.
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        }
        out.surface_ = std::move(surface);
        if (out.surface_) {
            MeasureRows(*out.surface_, out.rowSpans_);
        }
        return out;
    }
    out.texture_.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!out.texture_) {
        Log::Error(std::string("OwnedTexture::FromSurface(): ") + SDL_GetError());
        return out;
    }
    SDL_SetTextureBlendMode(out.texture_.get(), SDL_BLENDMODE_BLEND);
    return out;
}

void OwnedTexture::MeasureRows(const SDL_Surface& surface, std::vector<std::uint16_t>& spans) {
    spans.assign(static_cast<std::size_t>(surface.h) * 2, 0);
    // The end of a span can equal the width, so the width itself must fit in 16 bits.
    if (surface.w > 65535) {
        spans.clear();
        return;
    }
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface.pitch);
        int first = 0;
        while (first < surface.w && (row[first] >> 24) == 0) {
            ++first;
        }
        // A fully transparent row of width 4 stores 4 and 4, an empty span; one with only texels 1
        // and 2 visible stores 1 and 3.
        int last = surface.w;
        while (last > first && (row[last - 1] >> 24) == 0) {
            --last;
        }
        spans[static_cast<std::size_t>(y) * 2] = static_cast<std::uint16_t>(first);
        spans[static_cast<std::size_t>(y) * 2 + 1] = static_cast<std::uint16_t>(last);
    }
}

} // namespace engine

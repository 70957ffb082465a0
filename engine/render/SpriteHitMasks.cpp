/*
 * Answers whether a renderer shows something at a world point. Draws turns the point into a 0..1
 * position in the renderer's rectangle, rejects misses, undoes flips and hands the rest to
 * DrawsAt, which samples the picture's grid. MaskOf builds that grid on the first query and keeps
 * it by sprite path, so renderers sharing a picture share one grid. Failures are kept as well, and
 * a picture with no valid grid counts as drawn all over.
 */
#include "engine/render/SpriteHitMasks.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// Local point of `world` in a renderer's rectangle: (0, 0) its bottom left, (1, 1) its top right;
// outside [0, 1] when the point misses the rectangle.
glm::vec2 RectUv(const Transform& t, glm::vec2 world, glm::vec2 localMin, glm::vec2 size) {
    // An empty rectangle would divide by zero below; this answer lies outside [0, 1], so Inside
    // rejects it.
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return {-1.0f, -1.0f};
    }
    const glm::mat4 inverse = glm::inverse(t.localToWorld());
    const glm::vec2 local = glm::vec2(inverse * glm::vec4(world, 0.0f, 1.0f));
    return (local - localMin) / size;
}

bool Inside(glm::vec2 uv) {
    return uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f;
}
} // namespace

bool SpriteHitMasks::Draws(const Renderer& renderer, glm::vec2 worldPoint) {
    if (!renderer.isActiveAndEnabled()) {
        return false;
    }
    if (const auto* s = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        if (!s->sprite) {
            return false;
        }
        glm::vec2 uv = RectUv(s->transform(), worldPoint, s->localMin(), s->drawnSize());
        if (!Inside(uv)) {
            return false;
        }
        // Answered before any flip or grid lookup, since mirroring cannot change a hit on the
        // whole rectangle.
        if (s->drawMode == SpriteDrawMode::Sliced) {
            return true;
        }
        if (s->flipX) {
            // The point is mirrored instead of the grid, so one grid serves both ways round: a
            // touch at 0.2 reads the picture at 0.8.
            uv.x = 1.0f - uv.x;
        }
        if (s->flipY) {
            uv.y = 1.0f - uv.y;
        }
        return DrawsAt(*s->sprite, uv);
    }
    if (const auto* m = dynamic_cast<const SkinnedSpriteMesh*>(&renderer)) {
        if (!m->sprite) {
            return false;
        }
        const glm::vec2 size = m->drawnSize();
        // The lower left corner is -pivot * size, the same rule as SpriteRenderer::localMin.
        glm::vec2 uv = RectUv(m->transform(), worldPoint, -m->pivot * size, size);
        if (!Inside(uv)) {
            return false;
        }
        if (m->flipX) {
            uv.x = 1.0f - uv.x;
        }
        return DrawsAt(*m->sprite, uv);
    }
    return false;
}

bool SpriteHitMasks::DrawsAt(const Sprite& sprite, glm::vec2 uv) {
    const Mask& mask = MaskOf(sprite);
    if (!mask.valid) {
        return true;
    }
    // An edge position of exactly 1 would index one past the end: with 50 texels, 1.0 gives 50,
    // clamped to 49.
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(mask.width)), 0, mask.width - 1);
    // uv.y grows upwards while rows run down from the top, hence 1 - uv.y.
    const int y =
        std::clamp(static_cast<int>((1.0f - uv.y) * static_cast<float>(mask.height)), 0, mask.height - 1);
    return mask.drawn[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) +
                      static_cast<std::size_t>(x)] != 0;
}

const SpriteHitMasks::Mask& SpriteHitMasks::MaskOf(const Sprite& sprite) {
    // References into an unordered_map survive later insertions, so a returned mask stays usable
    // when others are added.
    if (auto it = masks_.find(sprite.path); it != masks_.end()) {
        return it->second;
    }
    Mask& mask = masks_[sprite.path]; // a picture that cannot be read stays invalid, not retried
    const std::filesystem::path file = world().service<Assets>().Resolve(sprite.path);
    SurfacePtr loaded;
    if (sprite.isVector) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        // Reading through rdbuf() leaves the state of `in` alone, so !in catches a failed open and
        // the empty check catches a file that gave no bytes.
        if (!in || svg.empty()) {
            Log::Warning("SpriteHitMasks::MaskOf(): cannot read " + file.string());
            return mask;
        }
        const glm::vec2 units = sprite.worldSize();
        // The cap applies to the longer side and shrinks both alike. A 20 by 10 unit sprite would
        // need 500 by 250 texels, so scale is 0.512 and the grid about 256 by 128.
        const float longest = std::max(units.x, units.y) * kTexelsPerUnit;
        const float scale =
            longest > static_cast<float>(kMaxSide) ? static_cast<float>(kMaxSide) / longest : 1.0f;
        const int w = std::max(2, static_cast<int>(std::ceil(units.x * kTexelsPerUnit * scale)));
        const int h = std::max(2, static_cast<int>(std::ceil(units.y * kTexelsPerUnit * scale)));
        // SDL reads these bytes in place, so svg must outlive rw. The SVG loader does not close
        // rw, which is why it is closed here.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        loaded.reset(IMG_LoadSizedSVG_RW(rw, w, h));
        SDL_RWclose(rw);
    } else {
        // Loaded at the file's own resolution; DrawsAt works in fractions, so the grid size does
        // not matter to it.
        loaded.reset(IMG_Load(file.string().c_str()));
    }
    if (!loaded) {
        Log::Warning("SpriteHitMasks::MaskOf(): " + file.string() + ": " + IMG_GetError());
        return mask;
    }
    ++rasterisations_;
    // In this format alpha is the top byte of each 32-bit pixel, which the shift by 24 below
    // relies on.
    SurfacePtr surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) {
        return mask;
    }
    mask.width = surface->w;
    mask.height = surface->h;
    mask.drawn.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
    SDL_LockSurface(surface.get());
    // Kept apart from mask.drawn: growing in place would let a texel just set spread on to its
    // neighbours, across the whole row.
    std::vector<std::uint8_t> opaque(mask.drawn.size(), 0);
    for (int y = 0; y < mask.height; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad them beyond width * 4.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < mask.width; ++x) {
            opaque[static_cast<std::size_t>(y * mask.width + x)] = (row[x] >> 24) >= kOpaque ? 1 : 0;
        }
    }
    SDL_UnlockSurface(surface.get());
    // Grown by one texel: a finger on the outline of a drawing is on the drawing.
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            bool any = false;
            for (int dy = -1; dy <= 1 && !any; ++dy) {
                for (int dx = -1; dx <= 1 && !any; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    any = nx >= 0 && ny >= 0 && nx < mask.width && ny < mask.height &&
                          opaque[static_cast<std::size_t>(ny * mask.width + nx)] != 0;
                }
            }
            mask.drawn[static_cast<std::size_t>(y * mask.width + x)] = any ? 1 : 0;
        }
    }
    // Set last, so each early return above leaves the mask invalid and DrawsAt accepts the whole
    // rectangle.
    mask.valid = true;
    return mask;
}

} // namespace engine

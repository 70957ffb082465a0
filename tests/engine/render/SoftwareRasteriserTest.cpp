#include "engine/render/SoftwareRasteriser.h"

#include "engine/render/SdlHandles.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

SurfacePtr Surface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// A texture whose every texel differs from its neighbours, so any texel read elsewhere shows.
SurfacePtr Pattern(int w, int h) {
    SurfacePtr s = Surface(w, h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            row[x] = 0xff000000u | static_cast<std::uint32_t>((x * 37) & 255) << 16 |
                     static_cast<std::uint32_t>((y * 53) & 255) << 8 |
                     static_cast<std::uint32_t>((x + y) * 11 & 255);
        }
    }
    return s;
}

// A quad turned by `degrees` about (cx, cy), half a side of `r` pixels, textured 0..1.
void Quad(SoftwareRasteriser& raster, const SDL_Surface* texture, float cx, float cy, float r,
          float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    SDL_Vertex v[4];
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0] * r, y = corners[i][1] * r;
        v[i].position = {cx + x * c - y * s, cy + x * s + y * c};
        v[i].color = {255, 255, 255, 255};
        v[i].tex_coord = {uv[i][0], uv[i][1]};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    raster.DrawTriangles(texture, nullptr, v, indices, 6);
}

// A window drawn in software redraws only the rectangles that changed, clipped to each: a clipped
// draw must read exactly the texels a whole one reads, or the seams of the rectangles would show.
TEST(SoftwareRasteriser, AClippedDrawSamplesTheTexelsOfAWholeOne) {
    SurfacePtr texture = Pattern(37, 29);
    for (const float degrees : {0.0f, 13.0f, 45.0f, 101.0f}) {
        SCOPED_TRACE(degrees);
        SurfacePtr whole = Surface(160, 120);
        SurfacePtr pieces = Surface(160, 120);
        SoftwareRasteriser all(whole.get());
        all.Clear({255, 255, 255, 255});
        // Starting off the left edge too, where a row begins outside the surface.
        Quad(all, texture.get(), 30.3f, 60.6f, 45.0f, degrees);
        SoftwareRasteriser parts(pieces.get());
        parts.Clear({255, 255, 255, 255});
        for (int x = 0; x < 160; x += 23) {
            for (int y = 0; y < 120; y += 17) {
                parts.SetClip(SDL_Rect{x, y, 23, 17});
                Quad(parts, texture.get(), 30.3f, 60.6f, 45.0f, degrees);
            }
        }
        EXPECT_EQ(std::memcmp(whole->pixels, pieces->pixels, static_cast<std::size_t>(120 * whole->pitch)),
                  0);
    }
}

TEST(SoftwareRasteriser, ClearingARectangleLeavesTheRest) {
    SurfacePtr s = Surface(10, 10);
    SoftwareRasteriser raster(s.get());
    raster.Clear({0, 0, 0, 255});
    raster.SetClip(SDL_Rect{0, 0, 1, 1}); // the clip does not apply to a clear
    raster.Clear({255, 255, 255, 255}, SDL_Rect{2, 3, 4, 5});
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                      y * s->pitch)[x];
    };
    EXPECT_EQ(pixel(2, 3), 0xffffffffu);
    EXPECT_EQ(pixel(5, 7), 0xffffffffu);
    EXPECT_EQ(pixel(1, 3), 0xff000000u);
    EXPECT_EQ(pixel(6, 3), 0xff000000u);
    EXPECT_EQ(pixel(2, 8), 0xff000000u);
}

} // namespace
} // namespace engine::test

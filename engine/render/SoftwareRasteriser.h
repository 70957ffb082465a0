#pragma once

#include <SDL.h>
#include <cstdint>
#include <optional>

namespace engine {

// Draws triangles straight into an ARGB8888 surface: the offscreen frames of headless runs,
// screenshots and tests.
//
// Why not SDL's software renderer: in SDL 2.26 its textured triangles crash once a triangle's
// pixel area times its texture's size gets large (fixed-point overflow), and its blended,
// colour-modulated or scaled blits cost 3 to 8 ns a pixel, several times a 60 Hz frame for a busy
// room. This rasteriser does only what the frame renderer needs: textured or plain triangles with
// nearest sampling, a colour that multiplies the texture (per vertex for lines), straight alpha
// blending onto an opaque frame, and a clip rectangle. Pixel centres follow the usual top-left
// rule, so the two triangles of a quad (and the fan of a radial fill) cover every pixel once.
class SoftwareRasteriser {
public:
    explicit SoftwareRasteriser(SDL_Surface* target);

    void Clear(SDL_Color color);
    // Clears one rectangle only (the clip does not apply).
    void Clear(SDL_Color color, const SDL_Rect& area);
    void SetClip(const std::optional<SDL_Rect>& clip);
    // `texture` is an ARGB8888 surface or null; vertex texture coordinates are 0..1. `rowSpans`
    // (optional, two values a texel row: first and one past the last texel with any alpha) lets
    // unrotated draws skip transparent margins.
    void DrawTriangles(const SDL_Surface* texture, const std::uint16_t* rowSpans, const SDL_Vertex* vertices,
                       const int* indices, int indexCount);

    // Pixels covered by triangles since construction (for benchmarks).
    long long pixelsCovered() const { return pixelsCovered_; }

private:
    void DrawTriangle(const SDL_Surface* texture, const std::uint16_t* rowSpans, const SDL_Vertex& a,
                      const SDL_Vertex& b, const SDL_Vertex& c);

    SDL_Surface* target_;
    SDL_Rect clip_;
    long long pixelsCovered_ = 0;
};

} // namespace engine

#pragma once

#include "engine/core/Subsystem.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Renderer;
struct Sprite;

// Which parts of a picture are drawn, so a finger on a drawing can be told from a finger on the
// transparent margin of its rectangle (a round head in a square picture, an apple beside it). Each
// sprite file is rasterised once, on its first query, into a coarse opacity grid (a quarter of the
// reference resolution, at most kMaxSide texels a side); later queries only sample it.
//
// Sprites drawn in simple mode and skinned sprite meshes are tested against their grid; sliced
// sprites count their whole rectangle (they are stretched panels and liquids, drawn edge to edge).
// A picture that cannot be read counts its whole rectangle too. Other renderers (lines, particles)
// never count as drawn under a finger.
class SpriteHitMasks final : public Subsystem {
public:
    static constexpr float kTexelsPerUnit = 25.0f;
    static constexpr int kMaxSide = 256;
    // A texel counts as drawn from this opacity (0..255) on.
    static constexpr std::uint8_t kOpaque = 64;

    explicit SpriteHitMasks(World& world) : Subsystem(world) {}

    // Whether `renderer`, if active and enabled, draws an opaque texel at the world point.
    bool Draws(const Renderer& renderer, glm::vec2 worldPoint);

    // Counters, for tests and benchmarks.
    int rasterisations() const { return rasterisations_; }

private:
    struct Mask {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> drawn; // row 0 is the picture's top row
        bool valid = false;
    };
    const Mask& MaskOf(const Sprite& sprite);
    // Local point `uv` (0..1, origin at the rectangle's bottom left) against a picture's grid.
    bool DrawsAt(const Sprite& sprite, glm::vec2 uv);

    std::unordered_map<std::string, Mask> masks_;
    int rasterisations_ = 0;
};

} // namespace engine

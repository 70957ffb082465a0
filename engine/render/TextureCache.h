#pragma once

#include "engine/render/OwnedTexture.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteTexture.h"

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Sprite;

// The textures of one SDL renderer. SVG sprites are rasterised at the size they are drawn on
// screen, rounded up to a size bucket (steps of a quarter octave), so a small scale tween does not
// rasterise again and every SVG is rasterised once per bucket while that size is in use. PNG
// sprites are loaded once and scaled when drawn. Nothing here runs per frame once a size has been
// seen.
class TextureCache {
public:
    // With a null renderer the pictures are kept as surfaces for the software rasteriser.
    explicit TextureCache(SDL_Renderer* renderer);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // `scale` is screen pixels per sprite pixel (1 on the reference screen at scale 1). Returns an
    // empty texture (and logs once) when the file cannot be read.
    SpriteTexture Get(const Sprite& sprite, const std::filesystem::path& assetRoot, float scale);
    // A soft round dot, white with an alpha falloff, for particles without a sprite.
    SpriteTexture SoftDot();

    // Called once per drawn frame: drops the textures not drawn for ten seconds' worth of frames
    // (the sizes a finished zoom left behind).
    void EndFrame();

    // Scale that `scale` is rounded up to.
    static float BucketScale(float scale);

    // Counters, for tests and benchmarks.
    int rasterisations() const { return rasterisations_; }
    int fileLoads() const { return fileLoads_; }
    std::size_t textureCount() const { return textures_.size(); }
    // Counts the times textures were let go: the address of one that went may be reused.
    std::uint64_t generation() const { return generation_; }

private:
    struct Entry {
        OwnedTexture picture;
        long long lastUsed = 0;
    };
    SpriteTexture Make(Entry& entry, SurfacePtr surface);

    SDL_Renderer* renderer_;
    // (sprite path, bucket index; INT32_MIN for PNG) -> texture.
    std::map<std::pair<std::string, int>, Entry> textures_;
    std::map<std::string, std::string> svgText_; // file contents, read once
    Entry softDot_;
    long long frame_ = 0;
    int rasterisations_ = 0;
    int fileLoads_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace engine

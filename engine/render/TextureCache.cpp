/*
 * Turns sprites into textures of a suitable size and keeps them. For an SVG, Get rounds the scale
 * up to a bucket, four to each doubling, so small zoom changes reuse one picture; other files are
 * loaded once at their own size. SVG source is cached apart from the textures, so a new bucket
 * rasterises again without reading the file. EndFrame advances the frame count and drops pictures
 * unused for long, raising the generation when it does.
 */
#include "engine/render/TextureCache.h"

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

#include <SDL_image.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
constexpr int kStepsPerOctave = 4;
constexpr int kMinBucket = -4 * kStepsPerOctave; // 1/16 of the sprite's size
constexpr int kMaxTextureSide = 4096;
// Cannot clash with a real bucket, as those never go below kMinBucket.
constexpr int kPngKey = INT_MIN;

int BucketIndex(float scale) {
    // Written as a negation so that NaN lands here too, along with zero and negative scales.
    if (!(scale > 0.0f)) {
        return kMinBucket;
    }
    // The small epsilon keeps an exact 1.0 (the reference screen) in bucket 0 despite rounding.
    const int k = static_cast<int>(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-3f));
    return std::max(k, kMinBucket);
}

float ScaleOfBucket(int k) {
    // Inverse of BucketIndex. Scale 1.5 gives log2 * 4 = 2.34, so bucket 3, which is about 1.68:
    // the picture is made slightly too large and shrunk, not stretched.
    return std::exp2(static_cast<float>(k) / kStepsPerOctave);
}
} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

float TextureCache::BucketScale(float scale) {
    return ScaleOfBucket(BucketIndex(scale));
}

SpriteTexture TextureCache::Make(Entry& entry, SurfacePtr surface) {
    entry.picture = OwnedTexture::FromSurface(renderer_, std::move(surface));
    return entry.picture.valid() ? entry.picture.view() : SpriteTexture{};
}

SpriteTexture TextureCache::Get(const Sprite& sprite, const std::filesystem::path& assetRoot, float scale) {
    int bucket = kPngKey;
    if (sprite.isVector) {
        bucket = BucketIndex(scale);
        // Never larger than a texture may be.
        const float longest = std::max(sprite.pixelSize.x, sprite.pixelSize.y);
        // A 1000 pixel sprite at scale 8 starts in bucket 12, 8000 pixels, and steps down to
        // bucket 8, 4000 pixels.
        while (bucket > kMinBucket && longest * ScaleOfBucket(bucket) > kMaxTextureSide) {
            --bucket;
        }
    }
    const auto key = std::make_pair(sprite.path, bucket);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        // For an earlier failure this is the empty picture, returned without a new attempt or log
        // line.
        return it->second.picture.view();
    }
    Entry& entry = textures_[key]; // a failed load stays empty and is not retried
    entry.lastUsed = frame_;
    const std::string file = (assetRoot / sprite.path).string();
    if (!sprite.isVector) {
        ++fileLoads_;
        SurfacePtr surface(IMG_Load(file.c_str()));
        if (!surface) {
            Log::Error("TextureCache::Get(): " + file + ": " + IMG_GetError());
            return {};
        }
        return Make(entry, std::move(surface));
    }

    auto text = svgText_.find(sprite.path);
    if (text == svgText_.end()) {
        ++fileLoads_;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        // Stored even when nothing was read, so other buckets of the same sprite do not open the
        // file again.
        text = svgText_.emplace(sprite.path, ss.str()).first;
        if (!in) {
            Log::Error("TextureCache::Get(): cannot read " + file);
        }
    }
    if (text->second.empty()) {
        return {};
    }
    const float s = ScaleOfBucket(bucket);
    // Rounded up and at least 1, so a thin sprite in a small bucket still gets a pixel.
    const int w = std::max(1, static_cast<int>(std::ceil(sprite.pixelSize.x * s)));
    const int h = std::max(1, static_cast<int>(std::ceil(sprite.pixelSize.y * s)));
    // The rasteriser parses the source on every call, so it is handed the cached bytes.
    SDL_RWops* rw = SDL_RWFromConstMem(text->second.data(), static_cast<int>(text->second.size()));
    ++rasterisations_;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!surface) {
        Log::Error("TextureCache::Get(): " + file + ": " + IMG_GetError());
        return {};
    }
    return Make(entry, std::move(surface));
}

void TextureCache::EndFrame() {
    constexpr long long kKeepFrames = 600;
    ++frame_;
    // Failed loads stay (so they are not retried and logged every frame).
    if (std::erase_if(textures_, [&](const auto& e) {
            return frame_ - e.second.lastUsed > kKeepFrames && e.second.picture.valid();
        }) > 0) {
        // Raised once per sweep, however many pictures went.
        ++generation_;
    }
}

SpriteTexture TextureCache::SoftDot() {
    // Built on first use and held outside textures_, so the sweep in EndFrame never drops it.
    if (softDot_.picture.valid()) {
        return softDot_.picture.view();
    }
    constexpr int n = 64;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return {};
    }
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    // Pitch is in bytes; divided by 4 it steps whole 32-bit pixels.
    const int pitch = surface->pitch / 4;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Adding 0.5 samples pixel centres, mapped to -1..1, which keeps the dot symmetric.
            const float dx = (x + 0.5f) / n * 2.0f - 1.0f;
            const float dy = (y + 0.5f) / n * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Solid core, smooth edge.
            const float a = std::clamp((1.0f - d) / 0.5f, 0.0f, 1.0f);
            // Smoothstep flattens both ends of the ramp. Up to half the radius a is 1 and alpha
            // 255; at d = 0.75 a is 0.5 and alpha 127; from d = 1 on it is 0.
            const auto alpha = static_cast<std::uint8_t>(a * a * (3.0f - 2.0f * a) * 255.0f);
            pixels[y * pitch + x] = SDL_MapRGBA(surface->format, 255, 255, 255, alpha);
        }
    }
    return Make(softDot_, std::move(surface));
}

} // namespace engine

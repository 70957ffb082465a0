#pragma once

#include "engine/render/OwnedTexture.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteTexture.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// Rendered texts of one SDL renderer. A text is rendered (white, tinted when drawn) once per text,
// font and pixel size and kept while it is drawn; it is rendered again only when one of those
// changes. Texts not drawn for a few seconds are dropped.
class TextCache {
public:
    enum class Align { Left = 0, Center = 1, Right = 2 };

    // With a null renderer the texts are kept as surfaces for the software rasteriser.
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `wrapWidth` in pixels, 0 for one line per line break. Empty texture for an empty text or
    // when the font cannot be opened (logged once per font).
    SpriteTexture Get(const std::string& fontFile, int pixelSize, const std::string& text, int wrapWidth,
                      Align align);
    // Called once per drawn frame.
    void EndFrame();

    int renders() const { return renders_; }
    std::size_t size() const { return entries_.size(); }
    // Counts the times textures were let go: the address of one that went may be reused.
    std::uint64_t generation() const { return generation_; }

private:
    using Key = std::tuple<std::string, int, std::string, int, int>;
    struct Entry {
        OwnedTexture picture;
        long long lastUsed = 0;
    };
    TTF_Font* Font(const std::string& file, int pixelSize);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, FontPtr> fonts_;
    std::map<Key, Entry> entries_;
    std::uint64_t generation_ = 0;
    long long frame_ = 0;
    int renders_ = 0;
    bool ttfReady_ = false;
};

} // namespace engine

/*
 * Renders texts with SDL_ttf and keeps the pictures for reuse. Get looks up the full key, and on a
 * miss opens the font through Font, renders in white and stores the result, even an empty one.
 * Each Get stamps the entry with the current frame, and EndFrame advances that count and drops
 * entries left unused too long. Opened fonts stay until the cache is destroyed.
 */
#include "engine/render/TextCache.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr long long kKeepFrames = 300;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // TTF_Init counts its callers, so every cache pairs it with one TTF_Quit.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        Log::Error(std::string("TextCache::TextCache(): ") + TTF_GetError());
    }
}

TextCache::~TextCache() {
    // Fonts must be closed before TTF_Quit, and members would otherwise be destroyed only after
    // this body has run.
    entries_.clear();
    fonts_.clear();
    if (ttfReady_) {
        TTF_Quit();
    }
}

TTF_Font* TextCache::Font(const std::string& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        FontPtr font(ttfReady_ ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr);
        if (!font) {
            // Log once per font file: every size of a missing file fails the same way.
            bool seen = false;
            // Searched before the new key is inserted, or the font would find itself and never be
            // logged.
            for (const auto& [k, f] : fonts_) {
                seen = seen || k.first == file;
            }
            if (!seen) {
                Log::Error("TextCache::Font(): " + file + ": " + TTF_GetError());
            }
        }
        // A null font is stored too, so a file that failed is not opened again at this size.
        it = fonts_.emplace(key, std::move(font)).first;
    }
    return it->second.get();
}

SpriteTexture TextCache::Get(const std::string& fontFile, int pixelSize, const std::string& text,
                             int wrapWidth, Align align) {
    if (text.empty() || pixelSize <= 0) {
        return {};
    }
    // Wrap width and alignment change the pixels, so they are part of the key.
    const Key key{fontFile, pixelSize, text, wrapWidth, static_cast<int>(align)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry;
        if (TTF_Font* font = Font(fontFile, pixelSize)) {
            ++renders_;
            TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
            SurfacePtr surface(
                TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth));
            if (surface) {
                entry.picture = OwnedTexture::FromSurface(renderer_, std::move(surface));
            } else {
                Log::Error(std::string("TextCache::Get(): ") + TTF_GetError());
            }
        }
        it = entries_.emplace(key, std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.picture.view();
}

void TextCache::EndFrame() {
    ++frame_;
    // A text last drawn in frame 10 goes when the count reaches 311, the first difference above
    // 300.
    if (std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; }) >
        0) {
        ++generation_;
    }
}

} // namespace engine

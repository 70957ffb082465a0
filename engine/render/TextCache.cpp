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
            for (const auto& [k, f] : fonts_) {
                seen = seen || k.first == file;
            }
            if (!seen) {
                Log::Error("TextCache::Font(): " + file + ": " + TTF_GetError());
            }
        }
        it = fonts_.emplace(key, std::move(font)).first;
    }
    return it->second.get();
}

SpriteTexture TextCache::Get(const std::string& fontFile, int pixelSize, const std::string& text,
                             int wrapWidth, Align align) {
    if (text.empty() || pixelSize <= 0) {
        return {};
    }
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
                entry.size = {surface->w, surface->h};
                if (!renderer_) {
                    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
                        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                    }
                    entry.surface = std::move(surface);
                    if (entry.surface) {
                        TextureCache::MeasureRows(*entry.surface, entry.rowSpans);
                    }
                } else {
                    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
                    if (entry.texture) {
                        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                    }
                }
            } else {
                Log::Error(std::string("TextCache::Get(): ") + TTF_GetError());
            }
        }
        it = entries_.emplace(key, std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    const Entry& e = it->second;
    return {e.texture.get(), e.surface.get(), e.size, e.rowSpans.empty() ? nullptr : e.rowSpans.data()};
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

} // namespace engine

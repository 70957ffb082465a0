/*
 * Draws the world into a reusable offscreen surface, or takes the picture from an installed
 * source, and saves it as a PNG. Screenshot goes through Capture, which falls back to
 * RenderOffscreen when no source is set.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <SDL_image.h>

namespace engine {

ScreenCapture::ScreenCapture(World& world) : Subsystem(world) {}

ScreenCapture::~ScreenCapture() {
    // The drawing state holds textures of the renderer: gone before it.
    frame_.reset();
    surface_.reset();
}

SDL_Surface* ScreenCapture::RenderOffscreen() {
    const glm::ivec2 size = glm::max(world().screenSize(), glm::ivec2(1));
    if (!surface_ || surface_->w != size.x || surface_->h != size.y) {
        // The old drawing state was built on the old surface, so it goes first. If creation then
        // fails both are null, and the next call tries again.
        frame_.reset();
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface_) {
            Log::Error(std::string("ScreenCapture::RenderOffscreen(): ") + SDL_GetError());
            return nullptr;
        }
        frame_ = std::make_unique<FrameRenderer>(surface_.get());
    }
    frame_->Draw(world());
    return surface_.get();
}

SurfacePtr ScreenCapture::Capture() {
    if (source_) {
        return source_();
    }
    SDL_Surface* frame = RenderOffscreen();
    if (!frame) {
        return nullptr;
    }
    // A copy, because the next RenderOffscreen draws over or replaces surface_.
    return SurfacePtr(SDL_DuplicateSurface(frame));
}

bool Screenshot(World& world, const std::string& path) {
    SurfacePtr frame = world.service<ScreenCapture>().Capture();
    if (!frame) {
        Log::Error("Screenshot(): cannot draw the frame for " + path);
        return false;
    }
    if (IMG_SavePNG(frame.get(), path.c_str()) != 0) {
        Log::Error("Screenshot(): " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine

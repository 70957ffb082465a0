#pragma once

#include "engine/core/Subsystem.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SdlHandles.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Pictures of the current frame. Without a window the world is drawn in software (our
// SoftwareRasteriser) into a surface of the world's screen size: no display, video driver or SDL
// initialisation needed. A window installs itself as the source while it is open, and then the
// picture is what the window shows.
class ScreenCapture final : public Subsystem {
public:
    using Source = std::function<SurfacePtr()>;

    explicit ScreenCapture(World& world);
    ~ScreenCapture() override;

    void setSource(Source source) { source_ = std::move(source); }

    // The frame as an RGBA surface (ARGB8888), or null (logged) when it cannot be drawn.
    [[nodiscard]] SurfacePtr Capture();
    // Draws the frame into the offscreen surface and returns it (owned here; valid until the next
    // call). Used by headless screenshots, tests and benchmarks.
    SDL_Surface* RenderOffscreen();
    // The offscreen drawing state (texture caches), created by the first RenderOffscreen.
    FrameRenderer* offscreenRenderer() const { return frame_.get(); }

private:
    Source source_;
    SurfacePtr surface_;
    std::unique_ptr<FrameRenderer> frame_;
};

// Writes a PNG of the current frame. False (logged) on failure.
[[nodiscard]] bool Screenshot(World& world, const std::string& path);

} // namespace engine

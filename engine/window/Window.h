#pragma once

#include "engine/render/FrameRenderer.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

namespace engine {

class World;

// The desktop window: an SDL window drawn through an accelerated SDL renderer (vsync), or, where
// there is none or OpenGL is itself drawn by the processor (llvmpipe under Xvfb), by our own
// rasteriser into a surface whose changed rectangles are copied to the window. Resizable, F11 or
// Alt+Enter for fullscreen. It turns SDL events
// into the world's input events (the mouse drives finger 0, touch events drive fingers, Escape and
// the Android back key are the back key; screen y grows upwards) and keeps the world's screen size
// at the drawable size. Screenshots of its world show what the window shows while it is open.
//
//     auto window = Window::Open(world);
//     while (window && !window->quitRequested()) {
//         window->PumpEvents(world);
//         world.Step(dt);
//         window->Present(world);
//     }
//
// The world must outlive the window.
class Window {
public:
    static constexpr glm::ivec2 kDefaultSize{1280, 720};

    // Null (logged) when there is no display or the window cannot be made.
    [[nodiscard]] static std::unique_ptr<Window> Open(World& world, glm::ivec2 size = kDefaultSize,
                                                      const std::string& title = "Playtown");
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads every pending SDL event; call once per frame before World::Step.
    void PumpEvents(World& world);
    // Draws the world's current frame and shows it, unless it looks exactly like the one shown:
    // then nothing is drawn and it returns false. Drawn in software, only what changed is drawn.
    bool Present(World& world);
    // Seconds between two refreshes of the display the window is on (1/60 when it does not say).
    double refreshPeriod() const;

    // The window was closed (or the process asked to quit).
    bool quitRequested() const { return quitRequested_; }
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    glm::ivec2 drawableSize() const;

    SDL_Window* sdl() const { return window_.get(); }
    // Null when the window is drawn in software.
    SDL_Renderer* renderer() const { return renderer_.get(); }
    FrameRenderer& frameRenderer() { return *frame_; }

private:
    Window(World& world, WindowPtr window, RendererPtr renderer);
    // Software drawing: the canvas and its frame renderer at the window's current pixel size.
    bool MakeCanvas();
    glm::vec2 MouseToScreen(int x, int y) const;
    int FingerFor(SDL_FingerID id, bool allocate);
    SurfacePtr Grab(World& world);

    World* world_;
    WindowPtr window_;
    RendererPtr renderer_;
    SurfacePtr canvas_; // software drawing only: the frame, kept between frames
    std::unique_ptr<FrameRenderer> frame_;
    std::map<SDL_FingerID, int> fingers_; // SDL touch finger -> our finger id
    bool mouseDown_ = false;
    bool quitRequested_ = false;
    bool fullscreen_ = false;
    bool mustShow_ = false; // the window must be shown again, changed or not (exposed, resized)
};

} // namespace engine

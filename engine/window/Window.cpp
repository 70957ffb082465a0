/*
 * Opens the SDL window, feeds its events to the world as input and puts the world's frames on
 * screen. Open settles on one of two drawing paths: with an SDL renderer, frames go to its back
 * buffer and are presented; without one, the frame renderer draws into canvas_ and Present copies
 * that to the window surface. A null renderer_ marks the software path for the other methods. They
 * also share mustShow_: window events, a new canvas and software screenshots set it, and the next
 * Present then shows the whole frame even if nothing in the world changed.
 */
#include "engine/window/Window.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Screenshot.h"

#include <string>
#include <vector>

namespace engine {

namespace {
// The OpenGL renderer's name when it is a software rasteriser (llvmpipe, softpipe, swrast), else
// empty. Asked of the context that the SDL renderer just made current.
std::string SoftwareOpenGl() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // Without a context there is nothing to ask; the empty answer leaves the accelerated renderer
    // in use.
    if (!getString || !SDL_GL_GetCurrentContext()) {
        return {};
    }
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    const std::string text = name ? reinterpret_cast<const char*>(name) : "";
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (text.find(software) != std::string::npos) {
            return text;
        }
    }
    return {};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A failed query counts as not software, so the renderer is kept.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
} // namespace

std::unique_ptr<Window> Window::Open(World& world, glm::ivec2 size, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window::Open(): ") + SDL_GetError());
        return nullptr;
    }
    // Touches and the mouse are separate sources here; neither should imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        Log::Error(std::string("Window::Open(): ") + SDL_GetError());
        // No Window exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    RendererPtr renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        Log::Warning(std::string("Window::Open(): no accelerated renderer (") + SDL_GetError() +
                     "), drawing in software");
    } else if (IsSoftware(renderer.get())) {
        // Dropping the renderer is what selects the software path: the constructor makes a canvas
        // when it receives none.
        renderer.reset();
    } else if (const std::string gl = SoftwareOpenGl(); !gl.empty()) {
        // OpenGL on the processor redraws and copies every pixel of every frame: our own drawing
        // keeps the frame and redraws only what changed.
        Log::Info("Window::Open(): OpenGL is drawn in software here (" + gl + "), drawing in software");
        renderer.reset();
    }
    if (!renderer) {
        // The window's pixels stay in memory and are shown as they are, not through OpenGL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    auto opened = std::unique_ptr<Window>(new Window(world, std::move(window), std::move(renderer)));
    // The constructor reports failure by leaving frame_ empty. Returning here destroys the
    // half-made window, whose destructor also shuts the video subsystem down.
    if (!opened->frame_) {
        return nullptr;
    }
    return opened;
}

Window::Window(World& world, WindowPtr window, RendererPtr renderer)
    : world_(&world), window_(std::move(window)), renderer_(std::move(renderer)) {
    if (renderer_) {
        frame_ = std::make_unique<FrameRenderer>(renderer_.get());
    } else if (!MakeCanvas()) {
        return;
    }
    world.setScreenSize(drawableSize());
    // The callback holds this, so the destructor has to take it back before the window goes.
    world.service<ScreenCapture>().setSource([this] { return Grab(*world_); });
}

bool Window::MakeCanvas() {
    // Asked for anew on each call, because SDL invalidates the old window surface when the window
    // is resized.
    SDL_Surface* shown = SDL_GetWindowSurface(window_.get());
    if (!shown) {
        Log::Error(std::string("Window::MakeCanvas(): ") + SDL_GetError());
        return false;
    }
    // The canvas holds the last frame, which partial redraws build on, so it is kept while the
    // size is unchanged.
    if (canvas_ && canvas_->w == shown->w && canvas_->h == shown->h) {
        return true;
    }
    // The frame renderer draws into the canvas, so it goes before the surface it points to.
    frame_.reset();
    canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas_) {
        Log::Error(std::string("Window::MakeCanvas(): ") + SDL_GetError());
        return false;
    }
    // Surfaces with alpha blend by default; the copy to the window must replace the pixels,
    // whatever their alpha.
    SDL_SetSurfaceBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    frame_ = std::make_unique<FrameRenderer>(canvas_.get());
    mustShow_ = true;
    return true;
}

Window::~Window() {
    // The screenshot source goes first, as it would call into this window. The rest is released in
    // order of use: the frame renderer draws through the SDL renderer, which belongs to the SDL
    // window.
    if (auto* capture = world_->findService<ScreenCapture>()) {
        capture->setSource({});
    }
    frame_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    } else if (canvas_) {
        w = canvas_->w;
        h = canvas_->h;
    }
    return {w, h};
}

glm::vec2 Window::MouseToScreen(int x, int y) const {
    // Mouse positions are in window points; the drawable may have more pixels (high DPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const glm::vec2 d = drawableSize();
    const glm::vec2 scale{ww > 0 ? d.x / ww : 1.0f, wh > 0 ? d.y / wh : 1.0f};
    // Flips y as well as scaling. In an 800x600 window with a 1600x1200 drawable, the mouse at
    // (100, 50) becomes (200, 1100).
    return {x * scale.x, d.y - y * scale.y};
}

// Maps SDL's finger id to a small one of ours. Returns -1 for an unknown finger when allocate is
// false, so a move or release without a known press is dropped.
int Window::FingerFor(SDL_FingerID id, bool allocate) {
    if (auto it = fingers_.find(id); it != fingers_.end()) {
        return it->second;
    }
    if (!allocate) {
        return -1;
    }
    // The lowest free id, so the first finger down is finger 0 as the game expects.
    for (int candidate = 0;; ++candidate) {
        // A held mouse button occupies finger 0, so a touch that starts meanwhile gets 1. Once
        // finger 0 is lifted, the next touch takes 0 again, even if finger 1 is still down.
        bool used = mouseDown_ && candidate == 0;
        for (const auto& [sdlId, ours] : fingers_) {
            used = used || ours == candidate;
        }
        if (!used) {
            fingers_[id] = candidate;
            return candidate;
        }
    }
}

void Window::PumpEvents(World& world) {
    Input& input = world.input();
    const glm::vec2 drawable = drawableSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                quitRequested_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Only the software path has a canvas to fit to the new size.
                if (!renderer_) {
                    MakeCanvas();
                }
                mustShow_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                mustShow_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                // The release may never reach us.
                mouseDown_ = false;
                input.Push({InputEvent::Kind::FingerCancel, 0, input.pointerPosition(), true});
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Scancode key = e.key.keysym.scancode;
            // Holding a key down must not send back several times or flip fullscreen to and fro.
            if (e.key.repeat) {
                break;
            }
            if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) {
                input.Push({InputEvent::Kind::BackKey, 0, {}, false});
            } else if (key == SDL_SCANCODE_F11 ||
                       ((key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) &&
                        (e.key.keysym.mod & KMOD_ALT))) {
                ToggleFullscreen();
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            // SDL_TOUCH_MOUSEID marks mouse events made up from touches; those fingers already
            // arrive as touch events.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                input.Push({InputEvent::Kind::FingerDown, 0, MouseToScreen(e.button.x, e.button.y), true});
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion is passed on only while the button is held, so the mouse acts like a finger
            // and does not hover.
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
                input.Push({InputEvent::Kind::FingerMove, 0, MouseToScreen(e.motion.x, e.motion.y), true});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                input.Push({InputEvent::Kind::FingerUp, 0, MouseToScreen(e.button.x, e.button.y), true});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) {
                break;
            }
            // Normalised window coordinates, y down.
            const glm::vec2 position{e.tfinger.x * drawable.x, (1.0f - e.tfinger.y) * drawable.y};
            const auto kind = e.type == SDL_FINGERDOWN     ? InputEvent::Kind::FingerDown
                              : e.type == SDL_FINGERMOTION ? InputEvent::Kind::FingerMove
                                                           : InputEvent::Kind::FingerUp;
            input.Push({kind, finger, position, false});
            // Freed only after the event is pushed with its id, so the next finger down may reuse
            // the number.
            if (e.type == SDL_FINGERUP) {
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
        }
    }
    // The events may have resized the window; the world's next step should see the new size.
    world.setScreenSize(drawableSize());
}

bool Window::Present(World& world) {
    world.setScreenSize(drawableSize());
    if (renderer_) {
        // A back buffer holds nothing after a present: all or nothing.
        if (mustShow_) {
            frame_->Draw(world);
        } else if (!frame_->DrawChanges(world, false)) {
            return false;
        }
        mustShow_ = false;
        SDL_RenderPresent(renderer_.get());
        return true;
    }
    // Runs even when the whole canvas will be copied, so that the copy below holds the current
    // frame.
    const bool changed = frame_->DrawChanges(world, true);
    SDL_Surface* shown = SDL_GetWindowSurface(window_.get());
    if (!shown) {
        return false;
    }
    // The window itself may have lost pixels that did not change in the canvas, so the changed
    // rectangles would not be enough.
    if (mustShow_) {
        SDL_BlitSurface(canvas_.get(), nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window_.get());
        mustShow_ = false;
        return true;
    }
    if (!changed) {
        return false;
    }
    const std::vector<SDL_Rect>& rects = frame_->changedRectangles();
    for (SDL_Rect r : rects) {
        // SDL_BlitSurface writes the clipped rectangle back into its destination argument. Working
        // on copies leaves the list intact for the update call after the loop.
        SDL_Rect to = r;
        SDL_BlitSurface(canvas_.get(), &r, shown, &to);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
    return true;
}

double Window::refreshPeriod() const {
    SDL_DisplayMode mode{};
    // SDL gives a refresh rate of 0 when it is unknown; that and a failed query both fall back to
    // 60 Hz.
    if (SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0) {
        return 1.0 / mode.refresh_rate;
    }
    return 1.0 / 60.0;
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window::ToggleFullscreen(): ") + SDL_GetError());
        // Undoes the flip above, so that fullscreen() tells the window's real state and the next
        // toggle tries the same change again.
        fullscreen_ = !fullscreen_;
    }
}

SurfacePtr Window::Grab(World& world) {
    // Drawn again into the back buffer (not shown): after a present its contents are undefined.
    world.setScreenSize(drawableSize());
    frame_->Draw(world);
    if (!renderer_) {
        mustShow_ = true; // the canvas holds this frame now, not the one shown
        // A copy, because the canvas stays in use for later frames while the caller owns what it
        // gets.
        return SurfacePtr(SDL_DuplicateSurface(canvas_.get()));
    }
    const glm::ivec2 size = drawableSize();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return nullptr;
    }
    // Has to read before the next present, while the back buffer still holds the frame drawn
    // above. The format matches the surface's, so the rows are written straight into its pixels.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        Log::Error(std::string("Window::Grab(): ") + SDL_GetError());
        return nullptr;
    }
    return surface;
}

} // namespace engine

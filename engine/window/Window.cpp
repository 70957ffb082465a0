#include "engine/window/Window.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Screenshot.h"

namespace engine {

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
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    RendererPtr renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        Log::Warning(std::string("Window::Open(): no accelerated renderer (") + SDL_GetError() +
                     "), drawing in software");
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        Log::Error(std::string("Window::Open(): ") + SDL_GetError());
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(world, std::move(window), std::move(renderer)));
}

Window::Window(World& world, WindowPtr window, RendererPtr renderer)
    : world_(&world), window_(std::move(window)), renderer_(std::move(renderer)),
      frame_(std::make_unique<FrameRenderer>(renderer_.get())) {
    world.setScreenSize(drawableSize());
    world.service<ScreenCapture>().setSource([this] { return Grab(*world_); });
}

Window::~Window() {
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
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {w, h};
}

glm::vec2 Window::MouseToScreen(int x, int y) const {
    // Mouse positions are in window points; the drawable may have more pixels (high DPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const glm::vec2 d = drawableSize();
    const glm::vec2 scale{ww > 0 ? d.x / ww : 1.0f, wh > 0 ? d.y / wh : 1.0f};
    return {x * scale.x, d.y - y * scale.y};
}

int Window::FingerFor(SDL_FingerID id, bool allocate) {
    if (auto it = fingers_.find(id); it != fingers_.end()) {
        return it->second;
    }
    if (!allocate) {
        return -1;
    }
    // The lowest free id, so the first finger down is finger 0 as the game expects.
    for (int candidate = 0;; ++candidate) {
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
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                // The release may never reach us.
                mouseDown_ = false;
                input.Push({InputEvent::Kind::FingerCancel, 0, input.pointerPosition(), true});
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Scancode key = e.key.keysym.scancode;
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
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                input.Push({InputEvent::Kind::FingerDown, 0, MouseToScreen(e.button.x, e.button.y), true});
            }
            break;
        case SDL_MOUSEMOTION:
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
            if (e.type == SDL_FINGERUP) {
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
        }
    }
    world.setScreenSize(drawableSize());
}

void Window::Present(World& world) {
    world.setScreenSize(drawableSize());
    frame_->Draw(world);
    SDL_RenderPresent(renderer_.get());
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window::ToggleFullscreen(): ") + SDL_GetError());
        fullscreen_ = !fullscreen_;
    }
}

SurfacePtr Window::Grab(World& world) {
    // Drawn again into the back buffer (not shown): after a present its contents are undefined.
    world.setScreenSize(drawableSize());
    frame_->Draw(world);
    const glm::ivec2 size = drawableSize();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        Log::Error(std::string("Window::Grab(): ") + SDL_GetError());
        return nullptr;
    }
    return surface;
}

} // namespace engine

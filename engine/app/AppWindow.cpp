/*
 * Opens an SDL window with its renderer and feeds SDL's events to the world's input. Open records
 * each step as it succeeds and the destructor undoes only those, so a failed Open releases what it
 * had made simply by dropping `w`.
 */
#include "engine/app/AppWindow.h"

#include "engine/core/World.h"

namespace engine {

std::unique_ptr<AppWindow> AppWindow::Open(const std::string& title, glm::ivec2 size, std::string& error) {
    std::unique_ptr<AppWindow> w(new AppWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Set only after success, so that the destructor's quit matches an init that worked.
    w->videoStarted_ = true;
    // A touch screen reports its touches once, as touches (SdlInput ignores SDL's mouse copies).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) {
        // A machine without a graphics driver still gets a picture.
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    return w;
}

AppWindow::~AppWindow() {
    // The renderer draws into the window, so it goes first.
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

glm::ivec2 AppWindow::outputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void AppWindow::UpdateSizes(World& world) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const glm::ivec2 output = outputSize();
    world.setScreenSize(output);
    // Input needs both sizes: on a display with scale 2, a 1280x720 window has an output of
    // 2560x1440 pixels.
    input_.setSizes({w, h}, output);
}

bool AppWindow::Pump(World& world) {
    // Sizes are refreshed before any event is translated, and again at a resize, because events
    // queued after it refer to the new size.
    UpdateSizes(world);
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // The loop goes on, so events queued behind the quit are still handled.
            open = false;
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            UpdateSizes(world);
        } else if (auto event = input_.Translate(e)) {
            world.input().Push(*event);
        }
    }
    return open;
}

void AppWindow::Present() { SDL_RenderPresent(renderer_); }

} // namespace engine

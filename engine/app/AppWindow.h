#pragma once

#include "engine/app/SdlInput.h"

#include <SDL.h>
#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {

class World;

// The game's window: SDL video, one resizable window and its renderer (vsync), and the event pump
// that feeds the world's input queue. Move-only in spirit: one per run, owned by the app.
class AppWindow {
public:
    // nullopt (with `error`) when there is no display or the window cannot be made.
    [[nodiscard]] static std::unique_ptr<AppWindow> Open(const std::string& title, glm::ivec2 size, std::string& error);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    // Handles every waiting event: input goes to the world's queue, a resize changes the world's
    // screen size. False when the window was closed.
    [[nodiscard]] bool Pump(World& world);
    // Drawing size in pixels (may exceed the window size on high-density displays).
    glm::ivec2 outputSize() const;
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    void Present();

private:
    AppWindow() = default;
    void UpdateSizes(World& world);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    SdlInput input_;
};

} // namespace engine

#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace engine::test {

// A world drawn by the software renderer into an offscreen surface, with its assets in a fresh
// temporary folder that the test fills with small SVG files. The default view is 100 pixels per
// world unit (the screen is 400x300 pixels, the camera's orthographic size 1.5).
class OffscreenFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    OffscreenFixture() : world(WorldSettings{{kWidth, kHeight}}) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs (two build presets) apart.
        std::string name = "playtown-render-" + std::to_string(static_cast<long>(getpid())) + "-" +
                           info->test_suite_name() + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        assets = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets);
        world.service<Assets>().setRoot(assets);
        GameObject& cam = world.CreateObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.0f, 0.0f, engine::kCameraDepth});
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = kHeight / 200.0f;
        camera->backgroundColor = Color::White();
    }
    ~OffscreenFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(assets, ec);
    }

    // An SVG of w x h pixels whose body is the given elements.
    std::shared_ptr<const Sprite> Svg(const std::string& name, int w, int h, const std::string& body) {
        std::ofstream(assets / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w
                                     << "\" height=\"" << h << "\" viewBox=\"0 0 " << w << " " << h << "\">"
                                     << body << "</svg>";
        return world.service<Assets>().Load<Sprite>(name);
    }
    // A plain rectangle of one colour.
    std::shared_ptr<const Sprite> Solid(const std::string& name, const std::string& fill, int w = 100,
                                        int h = 100) {
        return Svg(name, w, h,
                   "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                       "\" fill=\"" + fill + "\"/>");
    }

    SDL_Surface* Render() {
        SDL_Surface* s = world.service<ScreenCapture>().RenderOffscreen();
        EXPECT_NE(s, nullptr);
        return s;
    }

    // Pixel at output coordinates (y down).
    static SDL_Color Pixel(SDL_Surface* s, int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
        SDL_Color c{};
        SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // Pixel at a world point.
    SDL_Color PixelAt(SDL_Surface* s, glm::vec2 p) {
        const glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3(p, 0.0f));
        return Pixel(s, static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }

    World world;
    Camera* camera = nullptr;
    std::filesystem::path assets;
};

// Colour comparison with a tolerance for blending and rasteriser rounding: Close for counting
// pixels, Near for assertions.
inline bool Close(SDL_Color a, SDL_Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
inline ::testing::AssertionResult Near(SDL_Color actual, SDL_Color expected, int tolerance = 3) {
    auto close = [&](int a, int b) {
        return std::abs(a - b) <= tolerance;
    };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") expected ("
           << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
}

inline constexpr SDL_Color kRed{255, 0, 0, 255};
inline constexpr SDL_Color kGreen{0, 128, 0, 255};
inline constexpr SDL_Color kBlue{0, 0, 255, 255};
inline constexpr SDL_Color kWhite{255, 255, 255, 255};

} // namespace engine::test

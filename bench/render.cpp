// Drawing cost of a busy room: a 1920x1080 frame with 300 sprites (a room background, a floor,
// furniture, props and characters' parts at the art's sizes), 20 texts and 200 particles.
//
//   bench_render --benchmark_filter=Offscreen   software renderer into a surface (the target:
//                                               median_ms <= 16)
//   xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/time -v bench_render --benchmark_filter=Windowed
//                                               the same scene in a real window, for peak memory
//
// PLAYTOWN_BENCH_SCREENSHOT=FILE writes a PNG of the first frame (offscreen, or the window's), to
// look at the scene.
#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace engine;

// Writes its own small SVG art to a temporary folder, loads it through the asset service and fills
// a world with it, so no game files are needed. Each timed iteration advances that world by one
// frame and then draws it, either into an offscreen surface or into a real window. The samples are
// kept one by one and reduced to a median and a 95th percentile at the end. The position of a
// picture in this array becomes its file name, and the scene picks art by that number, so
// reordering the entries changes what is drawn.
const char* kArt[] = {
    // plate
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="60"><ellipse cx="80" cy="30" rx="78" ry="28" fill="#f4f4f4" stroke="#b0b0c0" stroke-width="3"/><ellipse cx="80" cy="30" rx="50" ry="16" fill="#e0e0ea"/></svg>)svg",
    // glass
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="120"><path d="M5 5 L55 5 L45 115 L15 115 Z" fill="#bfe6ff" fill-opacity="0.7" stroke="#6aa6d0" stroke-width="3"/></svg>)svg",
    // star
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120"><path d="M60 4 L75 45 L118 45 L83 70 L96 114 L60 88 L24 114 L37 70 L2 45 L45 45 Z" fill="#ffd23f" stroke="#c08a00" stroke-width="3"/></svg>)svg",
    // head
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="160"><ellipse cx="70" cy="85" rx="60" ry="70" fill="#f2c9a0"/><path d="M10 70 Q70 -20 130 70 Q70 30 10 70" fill="#5a3a1a"/><circle cx="48" cy="90" r="7" fill="#222"/><circle cx="92" cy="90" r="7" fill="#222"/><path d="M50 120 Q70 135 90 120" stroke="#a33" stroke-width="4" fill="none"/></svg>)svg",
    // table
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="220"><rect x="0" y="0" width="400" height="40" rx="10" fill="#a0622d"/><rect x="30" y="40" width="24" height="180" fill="#7a4a20"/><rect x="346" y="40" width="24" height="180" fill="#7a4a20"/></svg>)svg",
    // panel (sliced)
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="90"><rect x="2" y="2" width="86" height="86" rx="20" fill="#ffffff" stroke="#3a7bd5" stroke-width="4"/></svg>)svg",
};

class BenchScene {
public:
    // The art must be on disk and the asset root set before the first sprite is loaded. The
    // objects follow, and last come 60 untimed frames.
    BenchScene() : world_(WorldSettings{{1920, 1080}}) {
        assets_ = std::filesystem::temp_directory_path() /
                  ("playtown-bench-render-" + std::to_string(static_cast<long>(getpid())));
        std::filesystem::create_directories(assets_);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before anything loads it.
        std::ofstream(assets_ / "room.svg")
            << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080"><defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fde2c8"/><stop offset="1" stop-color="#f6b98a"/></linearGradient></defs><rect width="1920" height="1080" fill="url(#g)"/><rect y="760" width="1920" height="320" fill="#c98b5a"/><rect x="200" y="120" width="360" height="300" fill="#bfe6ff" stroke="#fff" stroke-width="16"/></svg>)svg";
        for (std::size_t i = 0; i < std::size(kArt); ++i) {
            // Entry 4, the table, becomes art4.svg, the name used for the floor and the furniture.
            std::ofstream(assets_ / ("art" + std::to_string(i) + ".svg")) << kArt[i];
        }
        Assets& store = world_.service<Assets>();
        // Names passed to Load from here on are relative to this folder.
        store.setRoot(assets_);

        GameObject& cam = world_.CreateObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        cam.AddComponent<Camera>();

        GameObject& room = world_.CreateObject("Room");
        room.AddComponent<SpriteRenderer>().sprite = store.Load<Sprite>("room.svg");

        // A room's mix, with the sizes of the game's art: a floor and 15 pieces of furniture (200 to
        // 500 pixels), then small props and characters' cut-out parts (40 to 170 pixels).
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-9.0f, 9.0f), y(-5.0f, 5.0f), r(0.0f, 360.0f);
        GameObject& floor = world_.CreateObject("Floor");
        floor.transform().setPosition({0.0f, -4.3f, 0.0f});
        // The table art is 400 pixels wide, and 400 * 4.8 = 1920, the width of the frame.
        floor.transform().setLocalScale({4.8f, 1.0f, 1.0f});
        floor.AddComponent<SpriteRenderer>().sprite = store.Load<Sprite>("art4.svg");
        // With the room and the floor, 298 items make 300 sprites.
        for (int i = 0; i < 298; ++i) {
            GameObject& o = world_.CreateObject("Item" + std::to_string(i));
            o.transform().setPosition({x(rng), y(rng), 0.0f});
            const bool furniture = i < 15;
            // Furniture uses the 400-pixel table, so these scales give widths of 240 to 480
            // pixels.
            const float scale = furniture ? std::uniform_real_distribution<float>(0.6f, 1.2f)(rng)
                                          : std::uniform_real_distribution<float>(0.4f, 1.0f)(rng);
            o.transform().setLocalScale({scale, scale, 1.0f});
            if (i % 3 == 0) {
                // Every third item is turned by a random angle in the plane, and every thirtieth
                // is also tilted 50 degrees about Y, so the scene holds more than upright sprites.
                o.transform().setEulerAngles({0.0f, i % 30 == 0 ? 50.0f : 0.0f, r(rng)});
            }
            auto& sr = o.AddComponent<SpriteRenderer>();
            // Props cycle through art 0 to 3 and use the panel in place of the table: item 22 gets
            // art 2 and item 19 gets art 5. Art 4 is left to the furniture.
            const std::size_t art = furniture ? 4 : static_cast<std::size_t>(i) % 5 == 4 ? 5 : i % 5;
            sr.sprite = store.Load<Sprite>("art" + std::to_string(art) + ".svg");
            // Orders run from 0 to 39 and repeat, so neighbouring orders hold different pictures
            // and furniture is mixed in among the props.
            sr.sortingOrder = i % 40;
            if (art == 5) {
                sr.drawMode = SpriteDrawMode::Sliced;
                sr.size = {1.6f, 0.9f};
                // The panel's rounded corners end 22 pixels in from the edge, so a border of 25
                // holds them whole and leaves a middle of 40 pixels in the 90-pixel art.
                sr.border = {25, 25, 25, 25};
            }
            if (i % 7 == 0) {
                // Every seventh item, 43 in all, is turned again on each frame. The world owns the
                // objects; these pointers are only borrowed.
                moving_.push_back(&o);
            }
        }

        for (int i = 0; i < 4; ++i) {
            GameObject& o = world_.CreateObject("Sparkles" + std::to_string(i));
            o.transform().setPosition({-6.0f + 4.0f * i, 1.0f, 0.0f});
            auto& ps = o.AddComponent<ParticleSystem>();
            ps.sortingOrder = 100;
            ps.loop = true;
            ps.duration = 5.0f;
            // Four systems capped at 50 make the 200 particles. At 200 a second each cap is
            // reached in about a quarter of a second, well within the settling frames.
            ps.maxParticles = 50;
            ps.rateOverTime = 200.0f;
            // 1000 seconds is 60000 frames of game time, so particles do not die and get replaced
            // during a normal run and the count stays steady.
            ps.startLifetime = 1000.0f;
            ps.startSpeed = 0.4f;
            ps.startSize = 0.3f;
            ps.endColor = {1, 1, 1, 0.5f};
            // Two of the four systems draw the star; the other two have no sprite set, so both
            // cases are measured.
            if (i % 2 == 1) {
                ps.sprite = store.Load<Sprite>("art2.svg");
            }
            ps.Play();
            particles_.push_back(&ps);
        }

        GameObject& canvas = world_.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < 20; ++i) {
            GameObject& label = world_.CreateObject("Label" + std::to_string(i), &canvas);
            // Five columns and four rows, with i / 5 as a whole-number division: label 19 is in
            // column 4, row 3, at (800, -200). Columns 400 apart leave 40 between labels 360 wide.
            label.transform().setLocalPosition({-800.0f + (i % 5) * 400.0f, 400.0f - (i / 5) * 200.0f, 0.0f});
            label.AddComponent<RectTransform>().size = {360.0f, 120.0f};
            // Half of the labels have a sliced panel behind the text; the others are text alone.
            if (i % 2 == 0) {
                auto& image = label.AddComponent<Image>();
                image.sprite = store.Load<Sprite>("art5.svg");
                image.type = ImageType::Sliced;
                image.border = {25, 25, 25, 25};
            }
            GameObject& textObject = world_.CreateObject("Text", &label);
            textObject.AddComponent<RectTransform>().size = {340.0f, 110.0f};
            auto& text = textObject.AddComponent<Text>();
            text.text = "Button " + std::to_string(i + 1);
            // Five font sizes from 36 to 52 and twenty different strings, so no two labels show
            // the same text.
            text.fontSize = 36 + 4 * (i % 5);
            text.color = {0.1f, 0.2f, 0.5f, 1.0f};
        }
        // Settle the particles before measuring.
        for (int i = 0; i < 60; ++i) {
            // Sixty frames are one second of game time.
            Frame();
        }
    }

    ~BenchScene() {
        std::error_code ec;
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::filesystem::remove_all(assets_, ec);
    }

    // One frame of game time with some movement.
    void Frame() {
        ++frame_;
        for (std::size_t i = 0; i < moving_.size(); ++i) {
            // One degree a frame, with ten degrees between neighbours in the list: entry 3 at
            // frame 61 stands at 91 degrees. This replaces the whole rotation, including a tilt
            // set when the item was made.
            moving_[i]->transform().setEulerAngles({0.0f, 0.0f, static_cast<float>(frame_ + i * 10)});
        }
        world_.Step(1.0 / 60.0); // the particle service simulates
    }

    World& world() { return world_; }
    // Reported beside the times to show that the particles were really there; 200 is the full
    // count.
    int particleCount() const {
        int n = 0;
        for (const ParticleSystem* ps : particles_) {
            n += ps->particleCount();
        }
        return n;
    }

private:
    // Declared first and so destroyed last; the pointers in the vectors below refer to objects
    // inside it.
    World world_;
    std::filesystem::path assets_;
    std::vector<GameObject*> moving_;
    std::vector<ParticleSystem*> particles_;
    long long frame_ = 0;
};

// Sorts the caller's samples in place, so their order in time is lost afterwards.
void ReportTimes(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) {
        return;
    }
    std::sort(ms.begin(), ms.end());
    // With an even count this takes the upper of the two middle samples: 10 samples give index 5,
    // the sixth smallest.
    state.counters["median_ms"] = ms[ms.size() / 2];
    // 200 samples give index 190, so 190 of them are no slower than the reported one.
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

void BM_OffscreenFrame(benchmark::State& state) {
    BenchScene scene;
    ScreenCapture& capture = scene.world().service<ScreenCapture>();
    // One untimed drawing before the loop keeps first-time work, such as turning the SVG art into
    // pixels, out of the samples.
    capture.RenderOffscreen();
    if (const char* shot = std::getenv("PLAYTOWN_BENCH_SCREENSHOT")) {
        (void)Screenshot(scene.world(), shot);
    }
    std::vector<double> ms;
    for (auto _ : state) {
        // The library reports an average over the loop, so the median and percentile need a clock
        // reading for each frame.
        const auto start = std::chrono::steady_clock::now();
        scene.Frame();
        benchmark::DoNotOptimize(capture.RenderOffscreen());
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ReportTimes(state, ms);
    state.counters["particles"] = scene.particleCount();
    // This and the text count are totals that include the drawing before the loop, not figures per
    // frame. Totals that grow with the number of frames mean pictures are being made again.
    state.counters["rasterisations"] = capture.offscreenRenderer()->textures().rasterisations();
    state.counters["text_renders"] = capture.offscreenRenderer()->texts().renders();
    // The counter is left out when the renderer has no software rasteriser.
    if (const SoftwareRasteriser* raster = capture.offscreenRenderer()->rasteriser()) {
        // The pixel total also covers the drawing before the loop, hence the extra one: 200
        // iterations are divided by 201.
        state.counters["Mpixels_per_frame"] =
            static_cast<double>(raster->pixelsCovered()) / 1e6 / static_cast<double>(state.iterations() + 1);
    }
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_WindowedFrame(benchmark::State& state) {
    // Checked before the scene is built, so a machine without a display skips at once.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    BenchScene scene;
    // Opened after the scene, so it is destroyed first, while the world it was opened for still
    // exists.
    auto window = Window::Open(scene.world(), {1920, 1080});
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    if (const char* shot = std::getenv("PLAYTOWN_BENCH_SCREENSHOT")) {
        (void)Screenshot(scene.world(), shot);
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Events, simulation and presenting are all inside the timed span, in the order of a game
        // loop.
        window->PumpEvents(scene.world());
        scene.Frame();
        window->Present(scene.world());
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ReportTimes(state, ms);
    // Starts out zeroed, so if the query fails the name stays null and the label becomes a
    // question mark.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(window->sdl()), &info);
    state.SetLabel(info.name ? info.name : "?");
}
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

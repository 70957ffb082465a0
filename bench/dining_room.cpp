// One headless frame of the real dining room ("7. Dining Room Scene", loaded from its scene file)
// while a bottle pours into a glass, the water dispenser fills its glass and tweens run (the bottle
// flying over the glass, tilting and straightening). The room is set going by touch through the
// automation driver, exactly as a script would; then every frame of the next three seconds is timed
// on its own. Reports the median and the 95th percentile per frame (target: median <= 1 ms), the share
// of timed frames in which a tween ran, and the heap allocations per frame over the timed frames.
#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/driver/ScriptParser.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/shell/HeadlessScene.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using bench::allocations;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTimedFrames = 180;
const std::string kRoom = "7. Dining Room Scene";

// Opens the room, waits for its restore step, scrolls to the kitchen, uncaps a bottle, opens the
// dispenser's lever over the glass standing under its tap, and carries the bottle onto a glass, which
// takes it from the finger and starts the pour.
constexpr const char* kSetUp = R"(wait 1.5
drag -7.5,1 0.9,1
tap "Juice Cap 1"
wait 1.7
tap DiningWaterLever
wait 0.3
press "Juice Bottle 1"
move "/Kitchen Counter/Counter Top/Point1/glass" 0.4
release
)";

std::unique_ptr<game::HeadlessScene> OpenRoom() {
    auto room = std::make_unique<game::HeadlessScene>(kRoom);
    if (!room->loaded()) {
        std::cerr << "bench_dining_room: cannot load " << kRoom << "\n";
        std::exit(1);
    }
    return room;
}

void SetGoing(engine::World& world) {
    std::ostringstream out;
    std::ostringstream err;
    engine::Driver driver(
        world,
        [&world] {
            world.Step(kFrame);
            return true;
        },
        kFrame, out, err);
    const auto parsed = engine::ScriptParser::Parse(kSetUp);
    if (!parsed.errors.empty() || driver.Run(parsed.commands) != 0) {
        std::cerr << "bench_dining_room: setting the room going failed: " << err.str()
                  << engine::ScriptParser::Describe(parsed.errors, "set-up") << "\n";
        std::exit(1);
    }
}

// The timed frames must have been the busy ones: the juice glass full, the dispenser's glass filled.
void CheckThePourAndTheFillRan(engine::World& world) {
    const engine::GameObject* juice = world.Find("Glass Juice 1");
    const engine::GameObject* water =
        world.Find("DiningWaterLever") ? world.Find("DiningGlassWater") : nullptr;
    const auto* juiceLevel = juice ? juice->GetComponent<engine::SpriteRenderer>() : nullptr;
    const auto* waterLevel = water ? water->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!juiceLevel || !waterLevel || juiceLevel->size.y < 0.3f || waterLevel->size.y < 0.2f) {
        std::cerr << "bench_dining_room: the pour or the fill did not run in the timed frames\n";
        std::exit(1);
    }
}

void BM_DiningRoomFrameWhilePouringAndFilling(benchmark::State& state) {
    std::vector<double> frameMs;
    // Grown before timing, so that the only allocations counted are the room's own.
    frameMs.reserve(static_cast<std::size_t>(state.max_iterations) * kTimedFrames);
    long long allocated = 0;
    long long timedFrames = 0;
    long long tweenFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = OpenRoom();
        SetGoing(room->world());
        state.ResumeTiming();
        auto& tweens = room->world().service<engine::Tweens>();
        const long long before = allocations.load();
        for (int i = 0; i < kTimedFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            room->world().Step(kFrame);
            const auto end = std::chrono::steady_clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            tweenFrames += tweens.activeCount() > 0 ? 1 : 0;
        }
        allocated += allocations.load() - before;
        timedFrames += kTimedFrames;
        state.PauseTiming();
        CheckThePourAndTheFillRan(room->world());
        room.reset();
        state.ResumeTiming();
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p95_ms"] = frameMs[frameMs.size() * 95 / 100];
    state.counters["tween_frames_pct"] =
        100.0 * static_cast<double>(tweenFrames) / static_cast<double>(timedFrames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(timedFrames);
}

BENCHMARK(BM_DiningRoomFrameWhilePouringAndFilling)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// The grown-up gate, in the game's own prefab. BM_GateFirstOpening: the first request in a fresh
// world, which reads and parses the prefab, builds the gate and opens it (target: well inside one
// frame, so the tap that asked is answered on the next frame, far below 100 ms). BM_GateOpeningAgain:
// closing and opening the gate that is there. BM_GateOpenFrame: a frame with the gate open and locked,
// its countdown running (target: allocations per frame 0 once warm; the countdown's text changes once
// a second).
#include "AllocationCounter.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/state/SharedState.h"
#include "game/state/WayOut.h"
#include "game/ui/GrownUpGate.h"

#include <benchmark/benchmark.h>
#include <memory>

using bench::allocations;

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::unique_ptr<engine::World> MenuLikeWorld() {
    game::ResetForNewLaunch();
    auto world = std::make_unique<engine::World>();
    engine::GameObject& camera = world->CreateObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0.0f, 0.0f, engine::kCameraDepth});
    camera.AddComponent<engine::Camera>();
    world->Step(kFrame);
    return world;
}

void BM_GateFirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = MenuLikeWorld();
        state.ResumeTiming();
        const bool opened = game::WayOut::AfterGrownUpGate(*world, [] {});
        benchmark::DoNotOptimize(opened);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GateFirstOpening)->Unit(benchmark::kMillisecond);

void BM_GateOpeningAgain(benchmark::State& state) {
    auto world = MenuLikeWorld();
    game::WayOut::AfterGrownUpGate(*world, [] {});
    for (auto _ : state) {
        game::GrownUpGate::instance->CloseButtonPressed();
        benchmark::DoNotOptimize(game::WayOut::AfterGrownUpGate(*world, [] {}));
    }
}
BENCHMARK(BM_GateOpeningAgain)->Unit(benchmark::kMicrosecond);

void BM_GateOpenFrame(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning); // not a line per lock
    auto world = MenuLikeWorld();
    game::WayOut::AfterGrownUpGate(*world, [] {});
    game::GrownUpGate& gate = *game::GrownUpGate::instance;
    for (int i = 0; i < 3; ++i) {
        gate.TypeDigit(0);
        gate.ConfirmAnswer();
    }
    for (int i = 0; i < 120; ++i) {
        world->Step(kFrame);
    }
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        world->Step(kFrame);
        ++frames;
        if (!gate.IsLocked()) { // keep it counting down
            state.PauseTiming();
            game::GrownUpGate::lockedUntil = world->time().realtimeSinceStartup() + 60.0;
            state.ResumeTiming();
        }
    }
    const long long allocated = allocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    state.counters["locked"] = gate.IsLocked() ? 1 : 0;
}
BENCHMARK(BM_GateOpenFrame)->Unit(benchmark::kMicrosecond);

} // namespace

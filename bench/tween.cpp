// 200 running move, scale and colour tweens advanced once per frame: time per frame and heap
// allocations per frame (expected 0 once the pool is warm).
#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <string>

using bench::allocations;

namespace {

constexpr int kTweens = 200;

struct Scene {
    engine::World world;
    engine::Tweens& tweens = world.service<engine::Tweens>();

    Scene() {
        for (int i = 0; i < kTweens; ++i) {
            engine::GameObject& o = world.CreateObject("Item" + std::to_string(i));
            auto& renderer = o.AddComponent<engine::SpriteRenderer>();
            // Durations far beyond the run, so every tween keeps running.
            switch (i % 3) {
            case 0:
                tweens.Move(o, {10.0f, 5.0f, 0.0f}, 1e6f);
                break;
            case 1:
                tweens.Scale(o, 2.0f, 1e6f);
                break;
            default:
                tweens.Color(renderer, {0, 0, 1, 0}, 1e6f);
                break;
            }
        }
        world.Step(1.0 / 60.0); // first step reads the start values
    }
};

void BM_AdvanceTweens(benchmark::State& state) {
    Scene scene;
    scene.tweens.Advance(1.0f / 60.0f);
    const long long before = allocations.load();
    for (auto _ : state) {
        scene.tweens.Advance(1.0f / 60.0f);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
    state.counters["tweens"] = scene.tweens.activeCount();
}
BENCHMARK(BM_AdvanceTweens)->Unit(benchmark::kMicrosecond);

// The same through a whole world frame (input, services, end of frame), for context.
void BM_WorldFrameWithTweens(benchmark::State& state) {
    Scene scene;
    scene.world.Step(1.0 / 60.0);
    const long long before = allocations.load();
    for (auto _ : state) {
        scene.world.Step(1.0 / 60.0);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
}
BENCHMARK(BM_WorldFrameWithTweens)->Unit(benchmark::kMicrosecond);

} // namespace

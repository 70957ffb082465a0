// One headless frame of a busy scene: 2,000 objects each with a behaviour whose Update is trivial,
// 500 of them with a sprite and a box collider, 200 running tweens moving objects that have
// colliders, 100 behaviours looping a timed sequence and 50 re-invoking a delayed call. The argument
// is the number of kinematic bodies among the colliders: 0 (no contact pairs) or 20 (contacts
// entered, kept and left every frame). Reports the time per frame (target: median <= 0.5 ms) and
// heap allocations per frame once warm (target: 0), counted with a replaced global operator new.
#include "AllocationCounter.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

using bench::allocations;

namespace {

constexpr int kObjects = 2000;
constexpr int kColliders = 500;
constexpr int kTweens = 200;
constexpr double kFrame = 1.0 / 60.0;

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    void Again() { Invoke("Again", 0.1f); }

protected:
    void Update() override { ++ticks; }
};

const bool registered = engine::RegisterType<Ticker, engine::Behaviour>(
    "BenchTicker", [](auto& t) { t.op("Again", &Ticker::Again); });

engine::Sequence Pulse(Ticker* owner) {
    for (;;) {
        co_await engine::Wait{0.05f};
        ++owner->ticks;
        co_await engine::NextFrame{};
    }
}

std::unique_ptr<engine::World> BuildScene(int bodies) {
    auto world = std::make_unique<engine::World>();
    auto& tweens = world->service<engine::Tweens>();
    world->service<engine::PhysicsWorld>();
    // Ten rooms of 200 objects, laid out on a grid so colliders overlap only their neighbours.
    std::vector<engine::GameObject*> withColliders;
    std::vector<Ticker*> tickers;
    for (int room = 0; room < 10; ++room) {
        engine::GameObject& r = world->CreateObject("Room " + std::to_string(room));
        r.transform().setLocalPosition({room * 20.0f, 0.0f, 0.0f});
        for (int i = 1; i < kObjects / 10; ++i) {
            engine::GameObject& o = world->CreateObject("Item " + std::to_string(i), &r);
            o.transform().setLocalPosition({(i % 20) * 0.9f, (i / 20) * 0.9f, 0.0f});
            tickers.push_back(&o.AddComponent<Ticker>());
            if (static_cast<int>(withColliders.size()) < kColliders && i % 4 == 0) {
                o.AddComponent<engine::SpriteRenderer>();
                o.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
                withColliders.push_back(&o);
            }
        }
        r.AddComponent<Ticker>();
    }
    for (int i = 0; i < bodies; ++i) {
        auto& body = withColliders[static_cast<std::size_t>(i * 7)]->AddComponent<engine::Rigidbody2D>();
        body.bodyType = engine::RigidbodyType2D::Kinematic;
    }
    // Long tweens that keep moving back and forth over a few units.
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject& o = *withColliders[static_cast<std::size_t>(i * 2 + 1)];
        tweens.Move(o, o.transform().position() + glm::vec3(3.0f, 2.0f, 0.0f), 1e6f);
    }
    for (int i = 0; i < 100; ++i) {
        tickers[static_cast<std::size_t>(i * 13)]->StartSequence(
            Pulse(tickers[static_cast<std::size_t>(i * 13)]));
    }
    for (int i = 0; i < 50; ++i) {
        tickers[static_cast<std::size_t>(i * 17 + 5)]->Again();
    }
    return world;
}

void BM_Frame(benchmark::State& state) {
    auto world = BuildScene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) { // warm-up: starts, pools, tree and vector capacities
        world->Step(kFrame);
    }
    const long long before = allocations.load();
    for (auto _ : state) {
        world->Step(kFrame);
    }
    const long long allocated = allocations.load() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
    state.counters["objects"] = kObjects;
    state.counters["colliders"] = kColliders;
    state.counters["bodies"] = static_cast<double>(state.range(0));
    state.counters["tweens"] = world->service<engine::Tweens>().activeCount();
    if (allocated != 0) {
        state.SetLabel("allocates in steady state");
    }
}
BENCHMARK(BM_Frame)
    ->Arg(0)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

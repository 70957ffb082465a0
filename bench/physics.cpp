// Physics cost of one frame: 500 colliders, 100 of them on moving bodies; one EarlyUpdate step
// (motion, sync, contacts, notifications) and 100 circle plus 100 ray queries. Also the same step
// when nothing moved, which should cost next to nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Measures the physics service by calling its EarlyUpdate and queries directly on a scene built
// afresh for each benchmark. Steer sets velocities, EarlyUpdate turns them into motion and
// contacts, and the queries then search the result, so a moving frame needs that order. The whole
// frame is timed first, then its parts alone, so that a change in the total can be traced to the
// step, the circles or the rays. This class gives the moving items contact callbacks, so that
// notifications have a receiver.
class Counter : public engine::Behaviour {
public:
    int touches = 0;
    void OnTriggerStay2D(engine::Collider2D&) override { ++touches; }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++touches; }
    void OnCollisionStay2D(const engine::Collision2D&) override { ++touches; }
    void OnCollisionEnter2D(const engine::Collision2D&) override { ++touches; }
};

// The vectors hold plain pointers into the world and fixed query inputs; only phase and the
// bodies' velocities change between frames.
struct Scene {
    engine::World world;
    std::vector<engine::Rigidbody2D*> bodies;
    std::vector<glm::vec2> probes;
    std::vector<glm::vec2> directions;
    float phase = 0.0f;

    Scene() {
        // The fixed seed gives every benchmark in a run the same layout, so their times can be
        // compared.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-9.0f, 9.0f), y(-5.0f, 5.0f), unit(-1.0f, 1.0f);
        // 400 resting colliders on a grid (boxes and circles, a quarter of them triggers).
        for (int i = 0; i < 400; ++i) {
            auto& o = world.CreateObject("Static" + std::to_string(i));
            // Twenty columns 1.0 apart and twenty rows 0.55 apart: item 399 is in column 19, row
            // 19, at (9.5, 4.95). Boxes 0.4 high and circles 0.5 across fit within a row's 0.55,
            // so resting colliders do not touch each other.
            o.transform().setPosition({-9.5f + static_cast<float>(i % 20) * 1.0f,
                                       -5.5f + static_cast<float>(i / 20) * 0.55f, 0.0f});
            engine::Collider2D* c = nullptr;
            if (i % 2 == 0) {
                auto& box = o.AddComponent<engine::BoxCollider2D>();
                box.size = {0.6f, 0.4f};
                c = &box;
            } else {
                auto& circle = o.AddComponent<engine::CircleCollider2D>();
                circle.radius = 0.25f;
                c = &circle;
            }
            // Multiples of four are even, so the 100 triggers are all boxes and every circle is
            // solid.
            c->isTrigger = i % 4 == 0;
        }
        // 100 items on kinematic bodies.
        for (int i = 0; i < 100; ++i) {
            auto& o = world.CreateObject("Item" + std::to_string(i));
            // The braces fix the order of the two draws, x before y.
            o.transform().setPosition({x(random), y(random), 0.0f});
            o.AddComponent<engine::CircleCollider2D>().radius = 0.3f;
            auto& body = o.AddComponent<engine::Rigidbody2D>();
            body.bodyType = engine::RigidbodyType2D::Kinematic;
            o.AddComponent<Counter>();
            bodies.push_back(&body);
        }
        for (int i = 0; i < 100; ++i) {
            probes.emplace_back(x(random), y(random));
            glm::vec2 d(unit(random), unit(random));
            // A direction shorter than 0.01 is too close to zero to aim a ray, so it becomes
            // straight down. The others keep their length and are not normalised.
            directions.push_back(glm::length(d) > 0.01f ? d : glm::vec2(0.0f, -1.0f));
        }
        world.Step(1.0 / 60.0); // settle; also fixes the frame time used by the steps below
    }

    engine::PhysicsWorld& physics() { return world.service<engine::PhysicsWorld>(); }

    // Items circle around their start at about 1.5 units a second.
    void Steer() {
        // At 60 steps a second, 0.05 radians a step is 3 radians a second; with a speed of 1.5
        // that makes a circle of radius 0.5, closed after about 126 steps.
        phase += 0.05f;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            // The index shifts each body's angle by one radian, so the items do not all move the
            // same way.
            const float a = phase + static_cast<float>(i);
            bodies[i]->velocity = {1.5f * std::cos(a), 1.5f * std::sin(a)};
        }
    }
    // Only sets the velocities; the step that follows works with them.
    void Stop() {
        for (auto* b : bodies) {
            b->velocity = {0.0f, 0.0f};
        }
    }
    // 100 small circle searches and 100 endless rays straight down, as the drop search casts them.
    void Queries(bool anyDirection = false) {
        // The local name hides the method, so the call needs this->.
        auto& physics = this->physics();
        for (std::size_t i = 0; i < probes.size(); ++i) {
            benchmark::DoNotOptimize(physics.OverlapCircleAll(probes[i], 0.1f));
        }
        for (std::size_t i = 0; i < probes.size(); ++i) {
            benchmark::DoNotOptimize(
                physics.RaycastAll(probes[i], anyDirection ? directions[i] : glm::vec2(0.0f, -1.0f)));
        }
    }
};

// The contacts counter is read after the loop and so describes the last step only.
void BM_MovingFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Steer();
        scene.physics().EarlyUpdate();
        scene.Queries();
    }
    state.counters["contacts"] = static_cast<double>(scene.physics().contactCount());
}
BENCHMARK(BM_MovingFrame)->Unit(benchmark::kMicrosecond);

// The same with rays in random directions across the whole scene (the worst case for the tree).
void BM_MovingFrameRaysAnyDirection(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Steer();
        scene.physics().EarlyUpdate();
        scene.Queries(true);
    }
}
BENCHMARK(BM_MovingFrameRaysAnyDirection)->Unit(benchmark::kMicrosecond);

// The difference between this and the moving frame is roughly the cost of the queries.
void BM_MovingStepOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Steer();
        scene.physics().EarlyUpdate();
    }
    state.counters["contacts"] = static_cast<double>(scene.physics().contactCount());
}
BENCHMARK(BM_MovingStepOnly)->Unit(benchmark::kMicrosecond);

// No step runs in the loop, so each pass searches the same unchanged scene.
void BM_QueriesOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Queries();
    }
}
BENCHMARK(BM_QueriesOnly)->Unit(benchmark::kMicrosecond);

void BM_CircleQueries(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (const glm::vec2& p : scene.probes) {
            benchmark::DoNotOptimize(scene.physics().OverlapCircleAll(p, 0.1f));
        }
    }
}
BENCHMARK(BM_CircleQueries)->Unit(benchmark::kMicrosecond);

// Uses the same starting points as the downward rays below, so the two times differ by direction
// alone.
void BM_RaysAnyDirection(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (std::size_t i = 0; i < scene.probes.size(); ++i) {
            benchmark::DoNotOptimize(scene.physics().RaycastAll(scene.probes[i], scene.directions[i]));
        }
    }
}
BENCHMARK(BM_RaysAnyDirection)->Unit(benchmark::kMicrosecond);

void BM_RaysDown(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (const glm::vec2& p : scene.probes) {
            benchmark::DoNotOptimize(scene.physics().RaycastAll(p, {0.0f, -1.0f}));
        }
    }
}
BENCHMARK(BM_RaysDown)->Unit(benchmark::kMicrosecond);

void BM_RestingStep(benchmark::State& state) {
    Scene scene;
    scene.Stop();
    // An untimed step takes in the stopped bodies before the baseline is read.
    scene.physics().EarlyUpdate();
    // The count so far is subtracted at the end, so the counter shows only rebuilds made while
    // nothing moved.
    const std::uint64_t rebuilt = scene.physics().rebuildCount();
    for (auto _ : state) {
        scene.physics().EarlyUpdate();
    }
    state.counters["rebuilt"] = static_cast<double>(scene.physics().rebuildCount() - rebuilt);
    state.counters["contacts"] = static_cast<double>(scene.physics().contactCount());
}
BENCHMARK(BM_RestingStep)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// Nothing moved and nothing touches: the step only checks the colliders' transform versions.
void BM_RestingStepNoContacts(benchmark::State& state) {
    Scene scene;
    scene.Stop();
    for (std::size_t i = 0; i < scene.bodies.size(); ++i) {
        // Puts the items in a row one unit apart. With a radius of 0.3 they leave gaps of 0.4, and
        // y = 50 is far above the grid's top row at 4.95, so no pair touches.
        scene.bodies[i]->transform().setPosition({static_cast<float>(i), 50.0f, 0.0f});
    }
    // Without this untimed step the first timed one would also pay for moving the 100 items.
    scene.physics().EarlyUpdate();
    for (auto _ : state) {
        scene.physics().EarlyUpdate();
    }
    state.counters["contacts"] = static_cast<double>(scene.physics().contactCount());
}
BENCHMARK(BM_RestingStepNoContacts)->Unit(benchmark::kMicrosecond);

} // namespace

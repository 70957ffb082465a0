// One headless frame of the real cake bakery ("6. Cake Bakery Scene", loaded from its scene file) on a
// first visit while an icing bag is rubbed over the cake on the tray: the finger holds the bag and goes
// in and out of the cake's icing layer every ten frames (the bakery's controller moves the bag, the
// layer's trigger answers each entry, the icing's alpha rises, the loop sound starts and stops). Each of
// the 180 frames is timed on its own. Reports the median and the 95th percentile per frame (target:
// median <= 1 ms), and the heap allocations per frame over the timed frames.
#include "AllocationCounter.h"
#include "RealRoom.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/activities/bakery/CakeMakingScript.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kTimedFrames = 180;
constexpr int kFramesEachWay = 10;
const std::string kRoom = "6. Cake Bakery Scene";
const std::string kLabel = "bench_bakery";
// Over the cake on the tray, and beside it.
constexpr glm::vec3 kOnTheCake{-2.5f, 1.0f, 0.0f};
constexpr glm::vec3 kBeside{0.0f, 1.0f, 0.0f};

// After the intro: the round cake chosen in the book and put on the tray; the finger then holds the
// first icing bag beside it.
constexpr const char* kToTheIcing = R"script(wait 5.5
tap "Cake Catalogue"
tap "/Canvas/Cake Book/Page"
tap "/Canvas/Cake Book/Choose Button"
drag cake_round -2.5,0.6 1
wait 1.2
press "icing (1)"
move 0,1.0 0.1
)script";

engine::GameObject* Icing() {
    game::CakeMakingScript* bakery = game::CakeMakingScript::instance.get();
    return bakery && bakery->cakeTmp && bakery->cakeTmp->childCount() > 1 ? bakery->cakeTmp->child(1)
                                                                          : nullptr;
}

void BM_BakeryFrameWhileIcing(benchmark::State& state) {
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<std::size_t>(state.max_iterations) * kTimedFrames);
    long long allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = bench::OpenRealRoom(kRoom, kLabel);
        engine::World& world = room->world();
        bench::PlayScript(world, kToTheIcing, kLabel);
        engine::Camera* camera = world.mainCamera();
        if (!camera || !Icing()) {
            std::cerr << "bench_bakery: the cake is not on the tray\n";
            std::exit(1);
        }
        const glm::vec3 on = camera->WorldToScreenPoint(kOnTheCake);
        const glm::vec3 beside = camera->WorldToScreenPoint(kBeside);
        state.ResumeTiming();
        const long long before = bench::allocations.load();
        for (int i = 0; i < kTimedFrames; ++i) {
            const glm::vec3 at = (i / kFramesEachWay) % 2 == 0 ? on : beside;
            const auto start = std::chrono::steady_clock::now();
            world.input().Push({engine::InputEvent::Kind::FingerMove, 0, {at.x, at.y}, false});
            world.Step(bench::kFrame);
            const auto end = std::chrono::steady_clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        allocated += bench::allocations.load() - before;
        state.PauseTiming();
        // The timed frames must have laid icing, without finishing it.
        engine::GameObject* icing = Icing();
        const auto* sprite = icing ? icing->GetComponent<engine::SpriteRenderer>() : nullptr;
        game::CakeMakingScript* bakery = game::CakeMakingScript::instance.get();
        if (!sprite || sprite->color.a < 0.5f || !bakery || !bakery->dragIcing) {
            std::cerr << "bench_bakery: the icing was not laid in the timed frames (alpha "
                      << (sprite ? sprite->color.a : -1.0f) << ")\n";
            std::exit(1);
        }
        room.reset(); // closes the room and removes its data folder, untimed
        state.ResumeTiming();
    }
    bench::ReportFrames(state, frameMs, allocated);
}

BENCHMARK(BM_BakeryFrameWhileIcing)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

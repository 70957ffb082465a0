// One headless frame of the real gift shop ("4. Gift Scene", loaded from its scene file) on a first
// visit, in the two busiest moments of its checklist: the intro (the list comes down, pulses, waits and
// flies into its button, 3 s from StartGame) and a tick (a bouquet made by touch, through the driver
// exactly as a script would: the list opens over the frozen room and the mark pops and settles, 3 s).
// Each frame of those windows is timed on its own. Reports the median and the 95th percentile per
// frame (target: median <= 1 ms), the share of timed frames in which a tween ran, and the heap
// allocations per frame over the timed frames.
#include "AllocationCounter.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/driver/ScriptParser.h"
#include "engine/platform/PersistentStore.h"
#include "engine/scene/SceneFiles.h"
#include "engine/tween/Tweens.h"
#include "game/ProjectSettings.h"
#include "game/activities/giftshop/GiftScript.h"
#include "game/state/SharedState.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using bench::allocations;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTimedFrames = 180;
const std::string kRoom = "4. Gift Scene";

// Up to StartGame: the intro starts two seconds after the room's first frame.
constexpr const char* kToTheIntro = "wait 1.98\n";
// After the intro, a flower and a ribbon on the wrapper: the bouquet is made, its tick is reported and
// the list opens for it a second later.
constexpr const char* kToATick = R"(wait 5.5
drag "Flower Rose" "/Work Table/Table Places/Wrapper Place/Point0/Bouquet Wrapper/Flower Slot"
wait 0.2
press "Ribbon Red"
move "/Work Table/Table Places/Wrapper Place/Point0/Bouquet Wrapper/Ribbon Slot" 0.4
release
wait 0.3
)";

struct Room {
    std::unique_ptr<engine::World> world;
    std::filesystem::path folder;
};

Room OpenRoom() {
    Room room;
    room.folder = std::filesystem::temp_directory_path() / ("playtown-bench-gift-" + std::to_string(getpid()));
    std::filesystem::remove_all(room.folder);
    std::filesystem::create_directories(room.folder);
    engine::WorldSettings settings;
    settings.headless = true;
    room.world = std::make_unique<engine::World>(settings);
    game::ApplyProjectSettings(*room.world);
    engine::SceneFiles::Install(*room.world);
    room.world->AddService(std::make_unique<engine::Prefs>(*room.world, engine::PersistentStore::InMemory()));
    room.world->service<engine::Device>().setDataFolder(room.folder);
    game::ResetForNewLaunch();
    if (!room.world->scenes().LoadSceneNow(kRoom)) {
        std::cerr << "bench_gift_shop: cannot load " << kRoom << "\n";
        std::exit(1);
    }
    return room;
}

void Play(engine::World& world, const char* script) {
    std::ostringstream out;
    std::ostringstream err;
    engine::Driver driver(
        world,
        [&world] {
            world.Step(kFrame);
            return true;
        },
        kFrame, out, err);
    const auto parsed = engine::ScriptParser::Parse(script);
    if (!parsed.errors.empty() || driver.Run(parsed.commands) != 0) {
        std::cerr << "bench_gift_shop: setting the room going failed: " << err.str()
                  << engine::ScriptParser::Describe(parsed.errors, "set-up") << "\n";
        std::exit(1);
    }
}

// The timed frames must have been the busy ones.
void CheckTheIntroRan(engine::World&) {
    game::GiftScript* shop = game::GiftScript::instance.get();
    if (!shop || !shop->checklist.introDone()) {
        std::cerr << "bench_gift_shop: the intro did not run in the timed frames\n";
        std::exit(1);
    }
}

void CheckTheTickRan(engine::World&) {
    game::GiftScript* shop = game::GiftScript::instance.get();
    engine::GameObject* mark = shop && !shop->checklist.checkListTask.empty() && shop->checklist.checkListTask[0]
                                   ? shop->checklist.checkListTask[0]->child(0)
                                   : nullptr;
    if (!mark || mark->transform().localScale().x < 0.29f || !shop->checklist.checkList->activeSelf()) {
        std::cerr << "bench_gift_shop: the tick did not run in the timed frames\n";
        std::exit(1);
    }
}

void TimeFrames(benchmark::State& state, const char* setUp, void (*check)(engine::World&)) {
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<std::size_t>(state.max_iterations) * kTimedFrames);
    long long allocated = 0;
    long long timedFrames = 0;
    long long tweenFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Room room = OpenRoom();
        Play(*room.world, setUp);
        state.ResumeTiming();
        auto& tweens = room.world->service<engine::Tweens>();
        const long long before = allocations.load();
        for (int i = 0; i < kTimedFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            room.world->Step(kFrame);
            const auto end = std::chrono::steady_clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            tweenFrames += tweens.activeCount() > 0 ? 1 : 0;
        }
        allocated += allocations.load() - before;
        timedFrames += kTimedFrames;
        state.PauseTiming();
        check(*room.world);
        std::filesystem::remove_all(room.folder);
        room.world.reset();
        state.ResumeTiming();
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p95_ms"] = frameMs[frameMs.size() * 95 / 100];
    state.counters["tween_frames_pct"] =
        100.0 * static_cast<double>(tweenFrames) / static_cast<double>(timedFrames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(timedFrames);
}

void BM_GiftShopFrameDuringTheIntro(benchmark::State& state) {
    TimeFrames(state, kToTheIntro, CheckTheIntroRan);
}

void BM_GiftShopFrameDuringATick(benchmark::State& state) {
    TimeFrames(state, kToATick, CheckTheTickRan);
}

BENCHMARK(BM_GiftShopFrameDuringTheIntro)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GiftShopFrameDuringATick)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

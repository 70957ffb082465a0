#pragma once

// What the benchmarks of real rooms share: a room opened headless from its scene file
// (game::HeadlessScene), set going through the automation driver exactly as a script
// would, and frames timed one by one. Include AllocationCounter.h before this header, in the one
// source file of the benchmark.
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/driver/ScriptParser.h"
#include "engine/tween/Tweens.h"
#include "game/persistence/StateSaverAndLoader.h"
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

namespace bench {

inline constexpr double kFrame = game::HeadlessScene::kFrame;

// `scene` opened headless as a fresh launch; `label` names the benchmark in messages. Exits the
// program when the scene does not load.
inline std::unique_ptr<game::HeadlessScene> OpenRealRoom(const std::string& scene, const std::string& label) {
    auto room = std::make_unique<game::HeadlessScene>(scene);
    if (!room->loaded()) {
        std::cerr << label << ": cannot load " << scene << "\n";
        std::exit(1);
    }
    return room;
}

// Plays `script` on the room through the automation driver; exits the program when it fails.
inline void PlayScript(engine::World& world, const char* script, const std::string& label) {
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
        std::cerr << label << ": setting the room going failed: " << err.str()
                  << engine::ScriptParser::Describe(parsed.errors, "set-up") << "\n";
        std::exit(1);
    }
}

// The median and the 95th percentile of the timed frames, in ms, and the heap allocations per frame.
inline void ReportFrames(benchmark::State& state, std::vector<double>& frameMs, long long allocated) {
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p95_ms"] = frameMs[frameMs.size() * 95 / 100];
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frameMs.size());
}

// Each iteration opens the room, plays `setUp`, then times `frames` frames one by one; `check` (run
// untimed after them) exits the program when the timed frames were not the busy ones they should be.
// Reports the median and 95th percentile frame in ms, the share of timed frames in which a tween ran,
// and the heap allocations per timed frame: of all of them, and of the frames in which the room did
// not save itself (a room still for 3 s after a change writes its file: an event, not a frame's
// work), with the number of those saves.
template <class Check>
void TimeRoomFrames(benchmark::State& state, const std::string& scene, const std::string& label,
                    const char* setUp, int frames, Check check) {
    std::vector<double> frameMs;
    // Grown before timing, so that the only allocations counted are the room's own.
    frameMs.reserve(static_cast<std::size_t>(state.max_iterations) * static_cast<std::size_t>(frames));
    long long allocated = 0;
    long long allocatedOutsideSaves = 0;
    long long timedFrames = 0;
    long long tweenFrames = 0;
    long long saveFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = OpenRealRoom(scene, label);
        PlayScript(room->world(), setUp, label);
        state.ResumeTiming();
        auto& tweens = room->world().service<engine::Tweens>();
        const game::StateSaverAndLoader* saver = game::StateSaverAndLoader::instance.get();
        for (int i = 0; i < frames; ++i) {
            const int savesBefore = saver ? saver->autoSaves() : 0;
            const long long before = allocations.load();
            const auto start = std::chrono::steady_clock::now();
            room->world().Step(kFrame);
            const auto end = std::chrono::steady_clock::now();
            const long long made = allocations.load() - before;
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            tweenFrames += tweens.activeCount() > 0 ? 1 : 0;
            allocated += made;
            if (saver && saver->autoSaves() != savesBefore) {
                ++saveFrames;
            } else {
                allocatedOutsideSaves += made;
            }
        }
        timedFrames += frames;
        state.PauseTiming();
        check(room->world());
        room.reset();
        state.ResumeTiming();
    }
    ReportFrames(state, frameMs, allocated);
    state.counters["tween_frames_pct"] =
        100.0 * static_cast<double>(tweenFrames) / static_cast<double>(timedFrames);
    state.counters["room_saves"] = static_cast<double>(saveFrames);
    state.counters["allocs_per_frame_outside_saves"] =
        static_cast<double>(allocatedOutsideSaves) / static_cast<double>(timedFrames - saveFrames);
}

} // namespace bench

// The pop-ups in the real dining room ("7. Dining Room Scene", loaded from its scene file, its restore
// step done). BM_SettingsOpenAndClose: the settings button's press that opens the pop-up (it searches
// every sound source of the room and mutes the room's) and the one that closes it, each followed by
// the frame that shows it (target: both well inside one frame, so the tap is answered on the next
// frame, far below 100 ms). BM_FrameWithSettingsOpen and BM_FrameWithInformationOpen: a frame with
// the pop-up open over the frozen room (targets: far below a frame; allocations per frame 0 once
// warm). BM_InformationPageTurn: next, then previous, each with its frame.
#include "AllocationCounter.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/PersistentStore.h"
#include "engine/scene/SceneFiles.h"
#include "game/ProjectSettings.h"
#include "game/state/SharedState.h"
#include "game/ui/PopUpOpenScript.h"
#include "game/ui/PopUpScript.h"
#include "game/ui/SettingScript.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

using bench::allocations;

namespace {

constexpr double kFrame = 1.0 / 60.0;
const std::string kRoom = "7. Dining Room Scene";

struct Room {
    std::unique_ptr<engine::World> world;
    std::filesystem::path folder;
    game::SettingScript* settings = nullptr;
    game::PopUpOpenScript* opener = nullptr;
    game::PopUpScript* information = nullptr;

    Room() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning); // not the room's lines per save
        folder =
            std::filesystem::temp_directory_path() / ("playtown-bench-popups-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::WorldSettings worldSettings;
        worldSettings.headless = true;
        world = std::make_unique<engine::World>(worldSettings);
        game::ApplyProjectSettings(*world);
        engine::SceneFiles::Install(*world);
        world->AddService(std::make_unique<engine::Prefs>(*world, engine::PersistentStore::InMemory()));
        world->service<engine::Device>().setDataFolder(folder);
        game::ResetForNewLaunch();
        if (!world->scenes().LoadSceneNow(kRoom)) {
            Fail("cannot load " + kRoom);
        }
        for (int i = 0; i < 90; ++i) { // past the room's restore step
            world->Step(kFrame);
        }
        settings = world->FindObjectOfType<game::SettingScript>();
        opener = world->FindObjectOfType<game::PopUpOpenScript>();
        information = world->FindObjectOfType<game::PopUpScript>(true);
        if (!settings || !opener || !information) {
            Fail("the room has no settings or no information pop-up");
        }
    }
    ~Room() {
        world.reset();
        std::filesystem::remove_all(folder);
    }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    static void Fail(const std::string& why) {
        std::cerr << "bench_popups: " << why << "\n";
        std::exit(1);
    }
};

void BM_SettingsOpenAndClose(benchmark::State& state) {
    Room room;
    for (auto _ : state) {
        room.settings->SettingButtonPressed();
        room.world->Step(kFrame);
        room.settings->SettingButtonPressed();
        room.world->Step(kFrame);
    }
    if (room.settings->settingPopUpEnabled) {
        Room::Fail("the settings stayed open");
    }
}
BENCHMARK(BM_SettingsOpenAndClose)->Unit(benchmark::kMicrosecond);

// Frames with a pop-up open, once it has settled; `open` says it was still open at the end.
void TimeFramesWithAPopUpOpen(benchmark::State& state, Room& room, const std::function<bool()>& open) {
    for (int i = 0; i < 60; ++i) {
        room.world->Step(kFrame);
    }
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        room.world->Step(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["open"] = open() ? 1 : 0;
}

void BM_FrameWithSettingsOpen(benchmark::State& state) {
    Room room;
    room.settings->SettingButtonPressed();
    TimeFramesWithAPopUpOpen(state, room, [&room] { return room.settings->settingPopUpEnabled; });
}
BENCHMARK(BM_FrameWithSettingsOpen)->Unit(benchmark::kMicrosecond);

void BM_FrameWithInformationOpen(benchmark::State& state) {
    Room room;
    room.opener->OnMouseDown();
    TimeFramesWithAPopUpOpen(state, room, [&room] { return room.information->gameObject().activeSelf(); });
}
BENCHMARK(BM_FrameWithInformationOpen)->Unit(benchmark::kMicrosecond);

void BM_InformationPageTurn(benchmark::State& state) {
    Room room;
    room.opener->OnMouseDown();
    room.world->Step(kFrame);
    for (auto _ : state) {
        room.information->OnNextButtonPressed();
        room.world->Step(kFrame);
        room.information->OnPreviousButtonPressed();
        room.world->Step(kFrame);
    }
    if (room.information->index != 0) {
        Room::Fail("the pages did not turn back");
    }
}
BENCHMARK(BM_InformationPageTurn)->Unit(benchmark::kMicrosecond);

} // namespace

// Cost of keeping a room: saving it (StateSaverAndLoader::SaveTheState, the atomic file write
// included) and restoring it (the file read and checked, then applied, as the loader does after its
// one-second wait), in a room of 300 saved items, 60 placing areas of three points each and 540
// tracked objects; 180 items sit on points, the rest on the floor. Targets: 2 ms each.
// The data folder is a fresh temporary folder; where /tmp is a real disk the write's two flushes (file
// and folder) dominate the save's wall time, so the save is also measured into a memory-backed folder.
#include "BenchRoom.h"
#include "engine/core/Device.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/input/Interactable.h"
#include "game/persistence/StateSaverAndLoader.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::AddBox;
using bench::AddSprite;
using bench::kFloorY;

constexpr int kItems = 300;

class Room {
public:
    Room() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning); // the saver's info lines, every iteration
        folder = std::filesystem::temp_directory_path() / ("playtown-bench-room-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        world.service<engine::Device>().setDataFolder(folder);
        game::ApplyProjectSettings(world);
        world.BeginConstruction();
        bench::RoomShell shell = bench::BuildRoomShell(world);
        areas = shell.areas;
        const std::vector<engine::GameObject*>& points = shell.points;
        saver = &world.CreateObject("Room Saver").AddComponent<game::StateSaverAndLoader>();
        for (auto* area : areas) {
            saver->arrayOfPlacingObjectsToRefresh.emplace_back(area);
        }
        for (int i = 0; i < kItems; ++i) {
            // The first 180 on a point of their own, the rest on the floor.
            engine::GameObject* parent =
                i < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(i)] : nullptr;
            const glm::vec3 at =
                parent ? parent->transform().position()
                       : glm::vec3{-14.0f + 0.0937f * static_cast<float>(i), kFloorY + 0.3f, 0.0f};
            auto& o = world.CreateObject("Item" + std::to_string(i), parent);
            o.transform().setPosition(at);
            AddSprite(o, 100 + i, {0.8f, 0.8f});
            AddSprite(world.CreateObject("Shade", &o), 99 + i, {0.8f, 0.2f});
            AddBox(o, {0.8f, 0.8f});
            auto& item = o.AddComponent<game::Interactable>();
            if (parent) {
                item.arrayOfAreasToCollideWith.emplace_back(
                    parent->parent()->GetComponent<engine::Collider2D>());
            }
            saver->arrayOfObjectStateToSave.emplace_back(&item);
            saver->arrayOfAllObjects.emplace_back(&o);
        }
        for (auto* area : areas) {
            saver->arrayOfAllObjects.emplace_back(&area->gameObject());
        }
        for (auto* point : points) {
            saver->arrayOfAllObjects.emplace_back(point);
        }
        world.EndConstruction();
        world.Step(1.0 / 60.0); // first visit: the areas' items settle
        Settle();
        saver->SaveTheState();
    }
    ~Room() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Lets the moves, placed events and one-frame sorting steps that a load starts run out.
    void Settle() {
        for (int i = 0; i < 40; ++i) {
            world.Step(1.0 / 60.0);
        }
    }

    engine::World world;
    std::filesystem::path folder;
    game::StateSaverAndLoader* saver = nullptr;
    std::vector<game::PlacingObjectData*> areas;
};

Room& TheRoom() {
    static Room room;
    return room;
}

void BM_SaveTheState(benchmark::State& state) {
    Room& room = TheRoom();
    for (auto _ : state) {
        room.saver->SaveTheState();
    }
}
BENCHMARK(BM_SaveTheState)->Unit(benchmark::kMillisecond);

// The same into a memory-backed folder: what the save costs apart from waiting for the disk's flushes.
void BM_SaveTheStateInMemoryFolder(benchmark::State& state) {
    Room& room = TheRoom();
    const std::filesystem::path shm = "/dev/shm";
    if (!std::filesystem::is_directory(shm)) {
        state.SkipWithError("no /dev/shm here");
        return;
    }
    const std::string saved = room.saver->pathName;
    room.saver->pathName = (shm / ("playtown-bench-room-" + std::to_string(getpid()) + ".dat")).string();
    for (auto _ : state) {
        room.saver->SaveTheState();
    }
    std::error_code ec;
    std::filesystem::remove(room.saver->pathName, ec);
    room.saver->pathName = saved;
}
BENCHMARK(BM_SaveTheStateInMemoryFolder)->Unit(benchmark::kMillisecond);

// Only the record built from the room, without the file.
void BM_CaptureState(benchmark::State& state) {
    Room& room = TheRoom();
    for (auto _ : state) {
        benchmark::DoNotOptimize(room.saver->CaptureState());
    }
}
BENCHMARK(BM_CaptureState)->Unit(benchmark::kMillisecond);

// The restore after the wait: read and check the file, then apply it in one frame's work.
void BM_LoadTheState(benchmark::State& state) {
    Room& room = TheRoom();
    for (auto _ : state) {
        auto data = room.saver->ReadState();
        if (!data) {
            state.SkipWithError("the room file did not read back");
            break;
        }
        room.saver->ApplyState(*data);
        state.PauseTiming();
        room.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadTheState)->Unit(benchmark::kMillisecond);

void BM_ReadState(benchmark::State& state) {
    Room& room = TheRoom();
    for (auto _ : state) {
        benchmark::DoNotOptimize(room.saver->ReadState());
    }
}
BENCHMARK(BM_ReadState)->Unit(benchmark::kMillisecond);

} // namespace

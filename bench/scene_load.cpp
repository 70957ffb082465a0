// Loading a scene file of 2,000 objects: 500 of them with a sprite renderer and a box collider, 200
// behaviours with object references (half of them forward references), in ten rooms of nested
// objects. The file is generated into a temporary asset folder; each iteration loads it into a
// fresh world (read, parse, build, resolve, wake). Target: <= 30 ms.
#include "engine/core/Assets.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneFiles.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRooms = 10;
// Generate picks sprite names by index modulo this number and Fixture writes one file per index,
// so both have to use the same constant for each name to have a file.
constexpr int kSprites = 20;
const std::string kScene = "Bench Scene";

class Pointer : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> target;
    float speed = 0.0f;
};
// The constant exists so that its initialiser registers the type before main runs. The type name
// and the two field names are the strings Generate writes into the scene, so a rename has to be
// made in both places.
const bool registered = engine::RegisterType<Pointer, engine::Behaviour>("BenchPointer", [](auto& t) {
    t.field("target", &Pointer::target);
    t.field("speed", &Pointer::speed);
});

struct Counts {
    int objects = 0;
    int colliders = 0;
    int references = 0;
};

// Builds the scene as one JSON tree and tallies what it puts in. A room comes to 1 + 19 shelves +
// 171 items + 9 decorations = 200 objects, so ten rooms give 2,000. The tallies are added to, not
// reset, so the caller passes a fresh Counts.
nlohmann::json Generate(Counts& counts) {
    using nlohmann::json;
    json objects = json::array();
    for (int room = 0; room < kRooms; ++room) {
        const std::string roomName = "Room " + std::to_string(room);
        json r = {{"name", roomName}, {"position", {room * 20, 0}}, {"children", json::array()}};
        ++counts.objects;
        // 19 shelves with nine items on each, and nine loose decorations: 200 objects a room.
        for (int group = 0; group < 19; ++group) {
            json shelf = {{"name", "Shelf " + std::to_string(group)},
                          {"position", {group, 0}},
                          {"children", json::array()}};
            ++counts.objects;
            for (int i = 0; i < 9; ++i) {
                const int k = group * 9 + i;
                json item = {
                    {"name", "Item " + std::to_string(i)}, {"position", {0.1 * i, 0.5}}, {"rotation", i * 5}};
                json components = json::array();
                // 50 and 171 share no factor, so over k = 0 to 170 the remainders take each value
                // once and exactly 50 fall below 50. The chosen items are spread over the shelves:
                // k = 0, 4 and 7 give 0, 29 and 8 and pass, while k = 3 gives 150 and does not.
                if ((k * 50) % 171 < 50) { // 50 of the room's 171 items
                    components.push_back(
                        {{"type", "SpriteRenderer"},
                         {"fields",
                          {{"sprite", "art/bench/item" + std::to_string(k % kSprites) + ".svg"},
                           {"sortingOrder", i},
                           {"color", {1, 1, 1, 1}}}}});
                    components.push_back({{"type", "BoxCollider2D"},
                                          {"fields", {{"size", {0.8, 0.6}}, {"isTrigger", i == 0}}}});
                    ++counts.colliders;
                }
                // One reference per shelf. The modulo sends room 9 to Room 0, so its path still
                // names an object that was generated.
                if (i == 3) {
                    // Every other reference points forward, at the next room.
                    const std::string target =
                        group % 2 == 0 ? "../Item 0"
                                       : "/Room " + std::to_string((room + 1) % kRooms) + "/Shelf 0/Item 2";
                    components.push_back(
                        {{"type", "BenchPointer"}, {"fields", {{"target", target}, {"speed", 1.5}}}});
                    ++counts.references;
                }
                // An item with neither sprite nor reference gets no "components" key at all. This
                // has to come before the push below, which stores a copy of the item.
                if (!components.empty()) {
                    item["components"] = components;
                }
                shelf["children"].push_back(item);
                ++counts.objects;
            }
            r["children"].push_back(shelf);
        }
        for (int i = 0; i < 9; ++i) {
            r["children"].push_back({{"name", "Decor " + std::to_string(i)}, {"position", {i, 4}}});
            ++counts.objects;
        }
        objects.push_back(r);
    }
    return {{"scene", kScene}, {"objects", objects}};
}

struct Fixture {
    std::filesystem::path root;
    Counts counts;
    std::string text;

    Fixture() {
        // The process id keeps two runs at the same time out of each other's folder. Fixtures
        // within one process share the path, so only one may be alive at a time.
        root =
            std::filesystem::temp_directory_path() / ("playtown-bench-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "art/bench");
        for (int i = 0; i < kSprites; ++i) {
            // The stream is a temporary, so each file is flushed and closed at the end of its
            // statement; the scene file below relies on this too, being complete before a load
            // reads it.
            std::ofstream(root / ("art/bench/item" + std::to_string(i) + ".svg"))
                << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"60\"></svg>\n";
        }
        text = Generate(counts).dump(1);
        std::ofstream(root / "scenes" / (kScene + ".json")) << text;
    }
    ~Fixture() {
        // The error_code overload reports a failed removal without throwing, which would end the
        // program in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // The world comes back with no scene loaded, so each benchmark decides whether the load falls
    // inside its timed part.
    std::unique_ptr<engine::World> MakeWorld() const {
        auto world = std::make_unique<engine::World>();
        world->service<engine::Assets>().setRoot(root);
        engine::SceneFiles::Install(*world);
        return world;
    }
};

void BM_LoadSceneFile(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = fixture.MakeWorld();
        state.ResumeTiming();
        if (!world->scenes().LoadSceneNow(kScene)) {
            state.SkipWithError(world->scenes().lastError().c_str());
            break;
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(world->sceneRoots().size());
        // Destroyed while the clock is stopped; left to the end of the loop body, the teardown
        // would be counted as loading.
        world.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = fixture.counts.objects;
    state.counters["colliders"] = fixture.counts.colliders;
    state.counters["references"] = fixture.counts.references;
    state.counters["file_kB"] = static_cast<double>(fixture.text.size()) / 1024.0;
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

// The JSON parse alone, for context.
void BM_ParseSceneText(benchmark::State& state) {
    Fixture fixture;
    // Parses the text kept in memory, so no file read is timed; freeing the parsed document at the
    // end of each pass is.
    for (auto _ : state) {
        std::string error;
        auto doc = engine::JsonFile::Parse(fixture.text, "scenes/Bench Scene.json", error);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ParseSceneText)->Unit(benchmark::kMillisecond);

// Unloading it again (the next scene switch pays this).
void BM_UnloadScene(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = fixture.MakeWorld();
        if (!world->scenes().LoadSceneNow(kScene)) {
            state.SkipWithError(world->scenes().lastError().c_str());
            break;
        }
        state.ResumeTiming();
        // The only timed step. It leaves the pointer null, so nothing remains to be destroyed when
        // the loop body ends.
        world.reset();
    }
}
BENCHMARK(BM_UnloadScene)->Unit(benchmark::kMillisecond);

} // namespace

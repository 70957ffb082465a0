// The cost of deciding what a finger means in the busiest room, the dining room at 1280x720 (loaded
// from its scene file): the shared touch picker (TouchPicker::PickTouchTarget, with the reach around
// small things and the test of the pictures' opaque texels) at the places where it has most to weigh,
// and the item mover's whole pick there (ItemMover::OnTouchBegin, put back after each). Target: a
// pick within 20 us. The pictures' hit masks are made on their first test; the first touch of a
// room, which makes them for what it meets, is reported on its own.
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TouchPicker.h"
#include "engine/render/SpriteHitMasks.h"
#include "engine/tween/Tweens.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/shell/HeadlessScene.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

const std::string kRoom = "7. Dining Room Scene";

// Where the picker has most to weigh, in world units: the man standing with his head beside the
// apple, the cake lying on its plate, the crowded middle of the table (spoon, plates, foods), the
// glasses and the lipsticks among the characters' face areas, and empty wall (nothing to find).
struct Place {
    const char* name;
    glm::vec2 at;
    const char* expected; // the object it must find, or "" for none
};
constexpr Place kPlaces[] = {
    {"apple beside the man", {-2.8f, 0.19f}, "Apple"},
    {"cake on its plate", {-1.35f, 0.08f}, "Cake Slice"},
    {"between two plates", {-2.0f, 0.0f}, "Spoon"},
    {"lipstick by the woman", {1.3f, 0.0f}, "Lipstick Red"},
    {"empty wall", {0.0f, 3.8f}, ""},
};

game::HeadlessScene& TheRoom() {
    static auto room = [] {
        auto r = std::make_unique<game::HeadlessScene>(kRoom, glm::ivec2{1280, 720});
        if (!r->loaded()) {
            std::cerr << "bench_touch_pick: cannot load " << kRoom << "\n";
            std::exit(1);
        }
        r->Run(1.6);
        // The man steps up to the table, his head beside the apple.
        r->world().Find("MaleCharacter 1")->transform().setPosition({-3.5f, -3.8f, 0.0f});
        r->Frames(1);
        return r;
    }();
    return *room;
}

glm::vec2 ScreenOf(engine::World& world, glm::vec2 at) {
    const glm::vec3 s = world.mainCamera()->WorldToScreenPoint({at, 0.0f});
    return {s.x, s.y};
}

void BM_FirstTouchOfTheRoom(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        game::HeadlessScene room(kRoom, {1280, 720});
        room.Run(1.6);
        const glm::vec2 screen = ScreenOf(room.world(), kPlaces[1].at);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::TouchPicker::PickTouchTarget(room.world(), screen));
        state.PauseTiming();
        state.counters["pictures_rasterised"] =
            static_cast<double>(room.world().service<engine::SpriteHitMasks>().rasterisations());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstTouchOfTheRoom)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TouchPicker(benchmark::State& state) {
    engine::World& world = TheRoom().world();
    const Place& place = kPlaces[state.range(0)];
    state.SetLabel(place.name);
    const glm::vec2 screen = ScreenOf(world, place.at);
    const engine::Collider2D* found = engine::TouchPicker::PickTouchTarget(world, screen); // makes the masks
    if ((found ? found->gameObject().name() : std::string()) != place.expected) {
        state.SkipWithError(
            ("found " + (found ? found->gameObject().name() : std::string("nothing"))).c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::TouchPicker::PickTouchTarget(world, screen));
    }
}
BENCHMARK(BM_TouchPicker)->DenseRange(0, static_cast<int>(std::size(kPlaces)) - 1);

// The item mover's whole pick: the picker, then lifting the item (detached, on the drag layer, its
// areas off); put back untimed after each.
void BM_ItemMoverPick(benchmark::State& state) {
    game::HeadlessScene& room = TheRoom();
    engine::World& world = room.world();
    const Place& place = kPlaces[state.range(0)];
    state.SetLabel(place.name);
    const glm::vec2 screen = ScreenOf(world, place.at);
    game::ItemMover& mover = *game::ItemMover::instance;
    for (auto _ : state) {
        mover.OnTouchBegin({screen, 0.0f});
        state.PauseTiming();
        engine::GameObject* picked = game::ItemMover::selectedItem.get();
        if (!picked || picked->name() != place.expected) {
            state.SkipWithError("the pick took something else");
            break;
        }
        mover.OnTouchEnded();
        room.Frames(8); // the drop puts it back onto its point
        world.service<engine::Tweens>().Kill(*picked);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ItemMoverPick)->Arg(0)->Arg(1)->Arg(2);

} // namespace

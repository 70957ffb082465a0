// Cost of the two touch steps that search the room: resolving a drop (Interactable::InteractedWith)
// and picking an item (ItemMover::OnTouchBegin), in a room of 300 items and 60 placing areas of three
// points each, spread over a 30 x 10.8 background with a floor. Targets: a drop within 50 us, a pick
// within 20 us.
#include "BenchRoom.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/input/Interactable.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::AddBox;
using bench::AddSprite;
using bench::kAreas;

constexpr int kItems = 300;

// The room, built the way a scene load builds it, and settled by one frame.
class Room {
public:
    Room() {
        game::ApplyProjectSettings(world);
        world.BeginConstruction();
        bench::RoomShell shell = bench::BuildRoomShell(world);
        mover = shell.mover;
        areas = shell.areas;
        // Items scattered over the room, two renderers each, each accepting ten areas.
        for (int i = 0; i < kItems; ++i) {
            const glm::vec2 at{-14.0f + 0.0937f * static_cast<float>(i),
                               -4.0f + 0.027f * static_cast<float>(i % 300)};
            auto& o = world.CreateObject("Item" + std::to_string(i));
            o.transform().setPosition({at, 0.0f});
            AddSprite(o, 100 + i, {0.8f, 0.8f});
            AddSprite(world.CreateObject("Shade", &o), 99 + i, {0.8f, 0.2f});
            AddBox(o, {0.8f, 0.8f});
            auto& item = o.AddComponent<game::Interactable>();
            for (int k = 0; k < 10; ++k) {
                item.arrayOfAreasToCollideWith.emplace_back(
                    areas[(i + 6 * k) % kAreas]->GetComponent<engine::Collider2D>());
            }
            items.push_back(&item);
        }
        world.EndConstruction();
        world.Step(1.0 / 60.0);
    }

    // Puts the item back and drops every tween, so each iteration starts from the same room.
    void Restore(game::Interactable& item, glm::vec3 at) {
        world.service<engine::Tweens>().Kill(item.gameObject());
        item.gameObject().SetParent(nullptr, true);
        item.gameObject().transform().setPosition(at);
        game::ItemMover::selectedItem.reset();
        game::CameraController::stop = false;
        mover->stop = false;
    }

    engine::World world;
    game::ItemMover* mover = nullptr;
    std::vector<game::PlacingObjectData*> areas;
    std::vector<game::Interactable*> items;
};

Room& TheRoom() {
    static Room room;
    return room;
}

// The item is let go over one of its areas with free points: the snap path.
void BM_DropOnArea(benchmark::State& state) {
    Room& room = TheRoom();
    game::Interactable& item = *room.items[150];
    const glm::vec3 home = item.gameObject().transform().position();
    const game::PlacingObjectData& target = *room.areas[(150 + 6 * 3) % kAreas]; // one of those it accepts
    const glm::vec3 over = target.gameObject().transform().position();
    for (auto _ : state) {
        state.PauseTiming();
        room.Restore(item, over + glm::vec3(0.3f, 0.1f, 0.0f));
        state.ResumeTiming();
        item.InteractedWith();
    }
    // The benchmark measures the snap path only if the item did snap.
    if (!item.gameObject().parent() || item.gameObject().parent()->parent() != &target.gameObject()) {
        state.SkipWithError("the item did not snap onto a point of its area");
    }
    room.Restore(item, home);
}
BENCHMARK(BM_DropOnArea);

// Let go over empty space: the circle finds nothing, the ray down passes areas it does not accept
// and finds the floor.
void BM_DropFallsToTheFloor(benchmark::State& state) {
    Room& room = TheRoom();
    game::Interactable& item = *room.items[10];
    const glm::vec3 home = item.gameObject().transform().position();
    for (auto _ : state) {
        state.PauseTiming();
        room.Restore(item, {0.7f, 4.5f, 0.0f});
        state.ResumeTiming();
        item.InteractedWith();
    }
    if (!room.world.service<engine::Tweens>().IsTweening(item.gameObject())) {
        state.SkipWithError("the item did not start falling to the floor");
    }
    room.Restore(item, home);
}
BENCHMARK(BM_DropFallsToTheFloor);

// A finger goes down where several items overlap.
void BM_Pick(benchmark::State& state) {
    Room& room = TheRoom();
    engine::Camera* camera = room.world.mainCamera();
    game::Interactable& item = *room.items[200];
    const glm::vec3 home = item.gameObject().transform().position();
    const glm::vec3 screen = camera->WorldToScreenPoint(home);
    std::int64_t picks = 0;
    for (auto _ : state) {
        room.mover->OnTouchBegin({screen.x, screen.y, 0.0f});
        state.PauseTiming();
        if (auto* picked = game::ItemMover::selectedItem.get()) {
            ++picks;
            picked->GetComponent<game::Interactable>()->ResetMe();
        }
        room.Restore(item, home);
        state.ResumeTiming();
    }
    if (picks != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a touch picked nothing");
    }
}
BENCHMARK(BM_Pick);

} // namespace

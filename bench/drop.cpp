// Cost of the two touch steps that search the room: resolving a drop (Interactable::InteractedWith)
// and picking an item (ItemMover::OnTouchBegin), in a room of 300 items and 60 placing areas of three
// points each, spread over a 30 x 10.8 background with a floor. Targets: a drop within 50 us, a pick
// within 20 us.
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/ProjectSettings.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/input/PlacingObjectData.h"
#include "game/input/SoundManager.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 300;
constexpr int kAreas = 60;
constexpr float kFloorY = -4.0f;

engine::SpriteRenderer& AddSprite(engine::GameObject& o, int order, glm::vec2 size) {
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.drawMode = engine::SpriteDrawMode::Sliced;
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

engine::BoxCollider2D& AddBox(engine::GameObject& o, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f}) {
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.offset = offset;
    return box;
}

// The room, built the way a scene load builds it, and settled by one frame.
class Room {
public:
    Room() {
        game::ApplyProjectSettings(world);
        world.BeginConstruction();
        auto& cameraObject = world.CreateObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.4f;
        cameraObject.AddComponent<game::CameraController>();

        auto& background = world.CreateObject("Background");
        AddSprite(background, 0, {30.0f, 10.8f}).sortingLayerName = "Background";
        auto& scripts = world.CreateObject("Room Scripts");
        scripts.AddComponent<game::MainScript>().bgTransform = &background;
        mover = &scripts.AddComponent<game::ItemMover>();
        mover->interactableLayer.bits = engine::Layers::GetMask({"InteractableObject"});
        auto& soundObject = world.CreateObject("Sound Manager");
        auto& effects = soundObject.AddComponent<engine::AudioSource>();
        auto& sounds = soundObject.AddComponent<game::SoundManager>();
        sounds.effectSource = &effects;
        sounds.loopSource = &effects;

        auto& floor = world.CreateObject("Floor");
        floor.setTag("Ground");
        floor.transform().setPosition({0.0f, kFloorY, 0.0f});
        AddBox(floor, {30.0f, 1.0f}, {0.0f, -0.5f});

        // Areas on a 10 x 6 grid over the room, three points each.
        for (int i = 0; i < kAreas; ++i) {
            const glm::vec2 at{-13.5f + 3.0f * static_cast<float>(i % 10),
                               -3.0f + 1.4f * static_cast<float>(i / 10)};
            auto& o = world.CreateObject("Area" + std::to_string(i));
            o.transform().setPosition({at, 0.0f});
            AddBox(o, {2.4f, 0.6f});
            auto& area = o.AddComponent<game::PlacingObjectData>();
            area.objectForReference_SP = &AddSprite(o, 5 + i % 7, {2.4f, 0.6f});
            for (int p = 0; p < 3; ++p) {
                auto& point = world.CreateObject("Point" + std::to_string(p), &o);
                point.transform().setPosition({at.x - 0.8f + 0.8f * static_cast<float>(p), at.y, 0.0f});
                area.arrayOfPoints.emplace_back(&point);
            }
            areas.push_back(&area);
        }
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

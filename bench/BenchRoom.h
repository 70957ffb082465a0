/*
 * Builds a fixed room and hands back raw pointers into it, so a benchmark can place items and
 * reach the areas without looking them up. BuildRoomShell creates the objects straight in the
 * caller's world, gives them sprites and colliders through AddSprite and AddBox, and fills a
 * RoomShell as it goes. Positions come from constants and loop counters alone, so repeated runs
 * get the same layout.
 */
#pragma once

// The room the touch and saving benchmarks share: a camera, a 30 x 10.8 background, the room's
// scripts, a sound manager, a floor at y -4 and 60 placing areas of three points each on a 10 x 6 grid.
// Each benchmark adds its own items. Call between World::BeginConstruction and EndConstruction.
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ProjectSettings.h"
#include "game/audio/SoundManager.h"
#include "game/input/CameraController.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/input/PlacingObjectData.h"

#include <string>
#include <vector>

namespace bench {

inline constexpr int kAreas = 60;
inline constexpr float kFloorY = -4.0f;

inline engine::SpriteRenderer& AddSprite(engine::GameObject& o, int order, glm::vec2 size) {
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.drawMode = engine::SpriteDrawMode::Sliced;
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

inline engine::BoxCollider2D& AddBox(engine::GameObject& o, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f}) {
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.offset = offset;
    return box;
}

// Owns nothing: the pointers lead to objects living in the world passed to BuildRoomShell, so a
// shell must not be used after that world is gone.
struct RoomShell {
    game::ItemMover* mover = nullptr;
    std::vector<game::PlacingObjectData*> areas;
    // Three entries per area, so point p of area i sits at index 3 * i + p; area 2 has 6 to 8.
    std::vector<engine::GameObject*> points; // the areas' points, area by area
};

inline RoomShell BuildRoomShell(engine::World& world) {
    RoomShell room;
    auto& cameraObject = world.CreateObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.4f;
    cameraObject.AddComponent<game::CameraController>();

    auto& background = world.CreateObject("Background");
    AddSprite(background, 0, {30.0f, 10.8f}).sortingLayerName = "Background";
    auto& scripts = world.CreateObject("Room Scripts");
    scripts.AddComponent<game::MainScript>().bgTransform = &background;
    room.mover = &scripts.AddComponent<game::ItemMover>();
    room.mover->interactableLayer.bits = engine::Layers::GetMask({"InteractableObject"});
    auto& soundObject = world.CreateObject("SoundManager");
    auto& effects = soundObject.AddComponent<engine::AudioSource>();
    auto& sounds = soundObject.AddComponent<game::SoundManager>();
    sounds.effectSource = &effects;
    sounds.loopSource = &effects;

    auto& floor = world.CreateObject("Floor");
    floor.setTag("Ground");
    floor.transform().setPosition({0.0f, kFloorY, 0.0f});
    // The offset puts the top edge of the one-unit-high box at kFloorY: its centre is at -4.5 and
    // it spans -5 to -4.
    AddBox(floor, {30.0f, 1.0f}, {0.0f, -0.5f});

    for (int i = 0; i < kAreas; ++i) {
        // The column is i % 10 and the row i / 10, an integer division done before the cast. Area
        // 37 is in column 7, row 3, at x 7.5, y 1.2.
        const glm::vec2 at{-13.5f + 3.0f * static_cast<float>(i % 10),
                           -3.0f + 1.4f * static_cast<float>(i / 10)};
        auto& o = world.CreateObject("Area" + std::to_string(i));
        o.transform().setPosition({at, 0.0f});
        AddBox(o, {2.4f, 0.6f});
        auto& area = o.AddComponent<game::PlacingObjectData>();
        area.objectForReference_SP = &AddSprite(o, 5 + i % 7, {2.4f, 0.6f});
        for (int p = 0; p < 3; ++p) {
            auto& point = world.CreateObject("Point" + std::to_string(p), &o);
            // Points stand 0.8 apart around the area's centre: area 0, at x -13.5, gets -14.3,
            // -13.5 and -12.7.
            point.transform().setPosition({at.x - 0.8f + 0.8f * static_cast<float>(p), at.y, 0.0f});
            area.arrayOfPoints.emplace_back(&point);
            room.points.push_back(&point);
        }
        room.areas.push_back(&area);
    }
    return room;
}

} // namespace bench

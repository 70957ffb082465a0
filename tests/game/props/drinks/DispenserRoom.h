/*
 * Builds a complete water dispenser in its own world: a lever, a tap area with one point, and a
 * glass with its liquid. The constructor first loads the given entries into the preferences, then
 * creates and links the objects, and finally steps one frame, so a test sees the room just after
 * it opened. From there a test taps the lever, runs time and reads the level. To play a later
 * visit it takes Store() from one room and passes it to the next.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "game/props/drinks/DispenserLeverScript.h"
#include "game/props/drinks/FillGlassScript.h"
#include "game/props/drinks/WaterPouringScript.h"
#include "support/FreshLaunch.h"

#include <functional>
#include <variant>

namespace game::test {

// The water dispenser. Each visit is a fresh world; the store is carried from one to the next.
inline engine::WorldSettings HeadlessSettings() {
    engine::WorldSettings s;
    s.screenSize = {1920, 1080};
    s.headless = true;
    return s;
}

// A lever, the tap's area with one point, and optionally a glass standing on it. The lever is
// made first, so its first frame comes before the glass's. `dressLever` may give the lever more
// components before the room's first frame.
struct DispenserRoom {
    explicit DispenserRoom(const std::vector<engine::PersistentStore::Entry>& store,
                           bool glassUnderTap = true,
                           const std::function<void(engine::GameObject& lever)>& dressLever = {})
        : world(HeadlessSettings()) {
        auto& prefs = world.service<engine::Prefs>();
        for (const auto& e : store) {
            // Each entry holds one of several types, and the setter is chosen at compile time from
            // that type: {"WaterLever", 1} goes to SetInt, {"Water1", 0.08f} to SetFloat, and what
            // is neither int nor float to SetString.
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int>) {
                        prefs.SetInt(e.key, v);
                    } else if constexpr (std::is_same_v<V, float>) {
                        prefs.SetFloat(e.key, v);
                    } else {
                        prefs.SetString(e.key, v);
                    }
                },
                e.value);
        }
        // The objects between here and EndConstruction are linked before the first step below, so
        // the components meet a finished room.
        world.BeginConstruction();
        engine::GameObject& leverObject = world.CreateObject("WaterLever");
        lever = &leverObject.AddComponent<DispenserLeverScript>();
        // The default argument is an empty function, and calling that would throw.
        if (dressLever) {
            dressLever(leverObject);
        }
        engine::GameObject& tapObject = world.CreateObject("Tap");
        area = &tapObject.AddComponent<PlacingObjectData>();
        point = &world.CreateObject("TapPoint", &tapObject);
        area->arrayOfPoints = {point};
        tap = &tapObject.AddComponent<WaterPouringScript>();
        tap->waterType = &leverObject;
        // Lever and tap refer to each other, so this half of the link has to wait until the tap
        // exists.
        lever->glassChild = &tapObject;

        // Without a parent the glass still exists, but it does not stand on the tap's point.
        engine::GameObject& glassObject = world.CreateObject("Glass1", glassUnderTap ? point : nullptr);
        glassObject.AddComponent<engine::AudioSource>();
        engine::GameObject& water = world.CreateObject("Water1", &glassObject);
        liquid = &water.AddComponent<engine::SpriteRenderer>();
        liquid->drawMode = engine::SpriteDrawMode::Sliced;
        liquid->pivot = {0.5f, 0.0f};
        liquid->size = {0.2f, 0.0f};
        glass = &glassObject.AddComponent<FillGlassScript>();
        // The full level is not a whole number of steps: seven steps of 0.04 give 0.28 and the
        // eighth gives 0.32, so filling has to be cut off at 0.3.
        glass->maxHeightForLiquid = 0.3f;
        glass->liquidOffset = 0.04f;
        world.EndConstruction();
        Frame();
    }
    void Frame() { world.Step(1.0f / 60.0f); }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so float error cannot drop one: 0.35 s
        // becomes 21 frames and 0.25 s becomes 15.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Frame();
        }
    }
    void TapLever() {
        lever->OnMouseDown();
        lever->OnMouseUp();
    }
    float Level() const { return liquid->size.y; }
    std::vector<engine::PersistentStore::Entry> Store() { return world.service<engine::Prefs>().Entries(); }
    // The level is stored under the name of the liquid object, not of the glass.
    float Stored() { return world.service<engine::Prefs>().GetFloat("Water1"); }

    // Owns the objects that the pointers below refer to, so none of them may be used once the room
    // is gone.
    engine::World world;
    DispenserLeverScript* lever = nullptr;
    PlacingObjectData* area = nullptr;
    engine::GameObject* point = nullptr;
    WaterPouringScript* tap = nullptr;
    engine::SpriteRenderer* liquid = nullptr;
    FillGlassScript* glass = nullptr;
};

// Holds no room of its own: each test creates its rooms locally, which lets one test go through
// several visits.
class DispenserFixture : private support::FreshLaunch, public ::testing::Test {};

} // namespace game::test

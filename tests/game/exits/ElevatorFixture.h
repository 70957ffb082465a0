/*
 * Builds a room with a working elevator, two seats and the standing objects of ExitsFixture, for
 * the tests of the door and of the ride. The door object carries the handler and the cabin object
 * carries the placing area and the ride script, and each of the two scripts is given the other's
 * object. OpenRoom() also runs the first frame, so a stored door state has to be set before the
 * call, and objects that must be there from the start go into its callback.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/exits/ElevatorHandler.h"
#include "game/exits/ElevatorPlacingObjectScript.h"
#include "game/input/PlacingObjectData.h"
#include "tests/game/exits/ExitsFixture.h"

#include <functional>
#include <string>

namespace game::test {

class ElevatorFixture : public ExitsFixture {
protected:
    // Door at (5, 0) with a 2x3 collider; cabin area at (5, -1) with one point; a sofa area at (-4,
    // -3) and a chair area at (-2, -3), each with one seat point.
    void OpenRoom(std::function<void(engine::World&)> extra = {}) {
        Open(kRoom, [this, extra](engine::World& w) {
            auto& assets = w.service<engine::Assets>();
            engine::GameObject& door = w.CreateObject("Elevator");
            door.transform().setPosition({5.0f, 0.0f, 0.0f});
            animator = &door.AddComponent<engine::Animator>();
            // The tests recognise these clips by the animator's state names, "CloseElevator" and
            // "OpenElevator".
            animator->clips = {assets.Load<engine::AnimationClip>("animations/shell/close_elevator.json"),
                               assets.Load<engine::AnimationClip>("animations/shell/open_elevator.json")};
            w.CreateObject("Left Door", &door);
            w.CreateObject("Right Door", &door);
            doorCollider = &door.AddComponent<engine::BoxCollider2D>();
            doorCollider->size = {2.0f, 3.0f};
            handler = &door.AddComponent<ElevatorHandler>();
            handler->openElevatorSound = Clip("car_door_open.wav");
            handler->closeElevatorSound = Clip("car_door_close.wav");

            engine::GameObject& cabin = w.CreateObject("Elevator Cabin");
            cabin.transform().setPosition({5.0f, -1.0f, 0.0f});
            cabinCollider = &cabin.AddComponent<engine::BoxCollider2D>();
            cabinCollider->size = {1.5f, 2.0f};
            cabinCollider->isTrigger = true;
            cabinPoint = &w.CreateObject("Point0", &cabin);
            cabinArea = &cabin.AddComponent<PlacingObjectData>();
            cabinArea->arrayOfPoints = {cabinPoint};
            ride = &cabin.AddComponent<ElevatorPlacingObjectScript>();
            ride->elevator = &door;
            ride->closeElevatorSound = Clip("car_door_close.wav");
            // This link can only be made here, once the cabin exists; the door was created before
            // it.
            handler->placingArea = &cabin;

            sofa = &Seat(w, "Sofa", {-4.0f, -3.0f});
            chair = &Seat(w, "Chair", {-2.0f, -3.0f});
            ride->sofaPlacingObject = sofa;
            ride->chairPlacingObject = chair;
            // Runs last, so the callback can already use ride, sofa, chair and the standing
            // objects, yet still before the room's first frame. The check is needed because
            // calling an empty std::function throws.
            if (extra) {
                extra(w);
            }
        });
    }
    PlacingObjectData& Seat(engine::World& w, const std::string& name, glm::vec2 at) {
        engine::GameObject& area = w.CreateObject(name);
        area.transform().setPosition({at, 0.0f});
        engine::GameObject& point = w.CreateObject("SeatPoint", &area);
        auto& data = area.AddComponent<PlacingObjectData>();
        // There is exactly one point, so arrayOfPoints[0] is the whole seat, and the tests parent
        // their sitters to it.
        data.arrayOfPoints = {&point};
        return data;
    }

    // These are null until OpenRoom() has run the builder. The objects belong to the world, and
    // the fixture never deletes them.
    engine::Animator* animator = nullptr;
    engine::BoxCollider2D* doorCollider = nullptr;
    engine::BoxCollider2D* cabinCollider = nullptr;
    ElevatorHandler* handler = nullptr;
    engine::GameObject* cabinPoint = nullptr;
    PlacingObjectData* cabinArea = nullptr;
    ElevatorPlacingObjectScript* ride = nullptr;
    PlacingObjectData* sofa = nullptr;
    PlacingObjectData* chair = nullptr;
};

} // namespace game::test

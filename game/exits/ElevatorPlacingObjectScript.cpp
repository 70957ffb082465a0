/*
 * Reacts to a drop in the elevator cabin by shutting the door at once and then running a timed
 * departure to the town map. OnObjectPlaced does the immediate part and hands the dropped
 * character to RideAway. That sequence fades, waits, puts characters back, enables the room's
 * items, saves and loads, and the order matters because the save has to come after the resets and
 * before the room is left.
 */
#include "game/exits/ElevatorPlacingObjectScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/ProjectSettings.h"
#include "game/characters/CharacterManager.h"
#include "game/exits/ElevatorHandler.h"
#include "game/input/PlacingObjectData.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"

namespace game {

void ElevatorPlacingObjectScript::OnEnable() {
    // The callback captures this, so the subscription must not outlast the component's active
    // time; OnDisable drops it.
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnObjectPlaced(point); });
}

void ElevatorPlacingObjectScript::OnDisable() {
    placed_.Unsubscribe();
}

void ElevatorPlacingObjectScript::OnObjectPlaced(engine::GameObject* point) {
    if (elevator) {
        if (auto* collider = elevator->GetComponent<engine::Collider2D>()) {
            // Nothing in this class turns the door's collider back on, as the ride ends in another
            // scene.
            collider->setEnabled(false);
        }
        if (auto* handler = elevator->GetComponent<ElevatorHandler>()) {
            // The stored door state stays: the door shows open again on the next visit.
            handler->isOpen = false;
        }
        // The handler's Close is private, so the flag and the animation are set from here, and the
        // sound below is this component's own clip.
        if (auto* animator = elevator->GetComponent<engine::Animator>()) {
            animator->Play("CloseElevator");
        }
    }
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(closeElevatorSound);
    }
    // The loop goes over the handles' addresses, and a button that the scene left unassigned is
    // skipped.
    for (auto* button : {&settingButton, &characterButton, &nextButton}) {
        if (*button) {
            (*button)->SetActive(false);
        }
    }
    engine::Handle<CharacterManager> rider;
    // The rider is the point's first child. With no point, an empty point or a first child that is
    // no character, the handle stays null and the ride goes on without a rider.
    if (point && point->childCount() > 0) {
        rider = point->child(0)->GetComponent<CharacterManager>();
    }
    StartSequence(RideAway(rider));
}

// Not the shared exit sequence: here the room is tidied and saved after the real-time wait, once the
// screen is dark, so the player never sees the characters jump back.
engine::Sequence ElevatorPlacingObjectScript::RideAway(engine::Handle<CharacterManager> rider) {
    co_await engine::Wait{0.8f};
    if (ScreenFader::instance) {
        ScreenFader::instance->sceneLoaded(1);
    }
    if (rider) {
        rider->isAllowToDrag = false;
    }
    // FadingSpeed is used as a number of seconds here, and 0.8 takes its place when there is no
    // fader.
    const float fadeWait = ScreenFader::instance ? ScreenFader::instance->FadingSpeed : 0.8f;
    co_await engine::WaitRealtime{fadeWait};

    // The handle is tested again because the character may have been destroyed during the wait.
    if (rider) {
        rider->ResetMyCharacter();
    }
    ResetSeated(sofaPlacingObject);
    ResetSeated(chairPlacingObject);
    if (engine::Camera* camera = world().mainCamera()) {
        if (auto* items = camera->GetComponent<EnableDisableItems>()) {
            items->EnableInteractiveItems();
        }
    }
    if (StateSaverAndLoader::instance) {
        StateSaverAndLoader::instance->SaveTheState();
    }
    // Leaving comes last, since the resets and the save work on the objects of the current room.
    LoadingScene::LoadScene(world(), scenes::NumberOf(scenes::kTownMap));
}

void ElevatorPlacingObjectScript::ResetSeated(const engine::Handle<PlacingObjectData>& seat) {
    if (!seat || seat->gameObject().childCount() == 0) {
        return;
    }
    engine::GameObject* seatPoint = seat->gameObject().child(0);
    // Exactly one sitter is expected: an empty seat point has nobody to send home, and with two or
    // more children none is reset.
    if (seatPoint->childCount() != 1) {
        return;
    }
    if (auto* sitter = seatPoint->child(0)->GetComponent<Interactable>()) {
        sitter->ResetMe();
    }
}

namespace {
const bool registered = engine::RegisterType<ElevatorPlacingObjectScript, engine::Behaviour>(
    "ElevatorPlacingObjectScript", [](auto& t) {
        t.field("elevator", &ElevatorPlacingObjectScript::elevator);
        t.field("closeElevatorSound", &ElevatorPlacingObjectScript::closeElevatorSound);
        t.field("sofaPlacingObject", &ElevatorPlacingObjectScript::sofaPlacingObject);
        t.field("chairPlacingObject", &ElevatorPlacingObjectScript::chairPlacingObject);
        t.field("characterButton", &ElevatorPlacingObjectScript::characterButton);
        t.field("settingButton", &ElevatorPlacingObjectScript::settingButton);
        t.field("nextButton", &ElevatorPlacingObjectScript::nextButton);
    });
} // namespace

} // namespace game

/*
 * Freezes a room's interaction and later brings it back. DisableInteractiveItems first notes which
 * drag items, characters, buttons and lockers are already off, as indices into their lists, and
 * then switches them all off. EnableInteractiveItems turns on the entries that were not noted and
 * empties the notes for the next freeze. The two calls therefore work as a pair, and the object
 * lists must keep their order in between.
 */
#include "game/props/stateful/EnableDisableItems.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/ProjectSettings.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/props/stateful/LockerObject.h"
#include "game/state/GameManager.h"

#include <algorithm>

namespace game {

namespace {
bool Recorded(const std::vector<int>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

// Recording and clearing are separate passes so that the record shows the state before the freeze.
// If one draggable object were listed twice, a single pass would clear it at the first entry and
// then record the second as already off.
void ForgetAndClearDrag(const std::vector<engine::Handle<engine::GameObject>>& objects,
                        std::vector<int>& alreadyOff) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto* item = objects[i] ? objects[i]->GetComponent<Interactable>() : nullptr;
        if (item && !item->isAllowToDrag) {
            alreadyOff.push_back(static_cast<int>(i));
        }
    }
    for (const auto& o : objects) {
        if (auto* item = o ? o->GetComponent<Interactable>() : nullptr) {
            item->isAllowToDrag = false;
        }
    }
}

// Entries are matched by position: with three objects and a record of {1}, objects 0 and 2 become
// draggable and object 1 is left untouched.
void RestoreDrag(const std::vector<engine::Handle<engine::GameObject>>& objects,
                 const std::vector<int>& alreadyOff) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (Recorded(alreadyOff, static_cast<int>(i))) {
            continue;
        }
        if (auto* item = objects[i] ? objects[i]->GetComponent<Interactable>() : nullptr) {
            item->isAllowToDrag = true;
        }
    }
}
} // namespace

void EnableDisableItems::Start() {
    world().input().setMultiTouchEnabled(false);
    // The flag is only ever set here; a start in another scene does not clear it.
    if (world().scenes().activeSceneName() == scenes::kWedding) {
        GameManager::isWeddingHall = true;
    }
}

// The freeze leaves the camera controller alone in these two scenes, and the unfreeze uses the
// same test so that both sides agree.
bool EnableDisableItems::InMenus() const {
    const std::string& scene = world().scenes().activeSceneName();
    return scene == scenes::kMainMenu || scene == scenes::kTownMap;
}

void EnableDisableItems::DisableInteractiveItems() {
    frozen_ = true;
    for (const auto& o : tapObject) {
        if (auto* collider = o ? o->GetComponent<engine::Collider2D>() : nullptr) {
            collider->setEnabled(false);
        }
    }
    // The record lists are appended to and not emptied here, so they must be empty on entry;
    // EnableInteractiveItems leaves them that way.
    ForgetAndClearDrag(dragObject, dragObjectWhichAreFalse);
    ForgetAndClearDrag(characterObject, characterObjectWhichAreFalse);
    // The object's own active flag is recorded, so a button that is off only because of an
    // inactive parent is not noted as off.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] && !buttons[i]->activeSelf()) {
            buttonsWhichAreFalse.push_back(static_cast<int>(i));
        }
    }
    for (const auto& b : buttons) {
        if (b) {
            b->SetActive(false);
        }
    }
    // Only the LockerObject component is switched, not its game object, and it is again recorded
    // in full before anything is changed.
    for (std::size_t i = 0; i < lockers.size(); ++i) {
        auto* locker = lockers[i] ? lockers[i]->GetComponent<LockerObject>() : nullptr;
        if (locker && !locker->enabled()) {
            lockersObjectWhichAreDisabled.push_back(static_cast<int>(i));
        }
    }
    for (const auto& l : lockers) {
        if (auto* locker = l ? l->GetComponent<LockerObject>() : nullptr) {
            locker->setEnabled(false);
        }
    }
    if (!InMenus() && CameraController::instance) {
        CameraController::instance->setEnabled(false);
    }
}

void EnableDisableItems::EnableInteractiveItems() {
    frozen_ = false;
    for (const auto& o : tapObject) {
        if (auto* collider = o ? o->GetComponent<engine::Collider2D>() : nullptr) {
            collider->setEnabled(true);
        }
    }
    RestoreDrag(dragObject, dragObjectWhichAreFalse);
    RestoreDrag(characterObject, characterObjectWhichAreFalse);
    // A noted button is skipped and not switched off again, so one activated during the freeze
    // stays active.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] && !Recorded(buttonsWhichAreFalse, static_cast<int>(i))) {
            buttons[i]->SetActive(true);
        }
    }
    for (std::size_t i = 0; i < lockers.size(); ++i) {
        auto* locker = lockers[i] ? lockers[i]->GetComponent<LockerObject>() : nullptr;
        if (locker && !Recorded(lockersObjectWhichAreDisabled, static_cast<int>(i))) {
            locker->setEnabled(true);
        }
    }
    // Cleared after the loops above have read them; indices left here would keep the same entries
    // off after the next freeze.
    dragObjectWhichAreFalse.clear();
    characterObjectWhichAreFalse.clear();
    lockersObjectWhichAreDisabled.clear();
    buttonsWhichAreFalse.clear();
    if (!InMenus() && CameraController::instance) {
        CameraController::instance->setEnabled(true);
    }
}

// Ignores the record and makes every listed character draggable, even during a freeze. The record
// stays, but a later EnableInteractiveItems only skips the noted characters and does not make them
// undraggable again.
void EnableDisableItems::EnableCharacters() {
    for (const auto& o : characterObject) {
        if (auto* item = o ? o->GetComponent<Interactable>() : nullptr) {
            item->isAllowToDrag = true;
        }
    }
}

namespace {
const bool registered =
    engine::RegisterType<EnableDisableItems, engine::Behaviour>("EnableDisableItems", [](auto& t) {
        t.field("tapObject", &EnableDisableItems::tapObject);
        t.field("dragObject", &EnableDisableItems::dragObject);
        t.field("characterObject", &EnableDisableItems::characterObject);
        t.field("lockers", &EnableDisableItems::lockers);
        t.field("buttons", &EnableDisableItems::buttons);
        t.op("DisableInteractiveItems", &EnableDisableItems::DisableInteractiveItems);
        t.op("EnableInteractiveItems", &EnableDisableItems::EnableInteractiveItems);
        t.op("EnableCharacters", &EnableDisableItems::EnableCharacters);
    });
} // namespace

} // namespace game

/*
 * Takes one booking from press to printed receipt through delayed calls and callbacks. A press
 * hides the screen and freezes the room's interactive items; a second later the pop-up opens, and
 * choosing an option stores its name and closes the pop-up again. A cash note that then touches
 * the computer slides in, and when the slide ends a copy of the receipt is printed and tagged with
 * the stored name. `procedureOn` holds off further presses and `cashGiven` further notes.
 * Cancelling puts both flags back to idle, while printing leaves `procedureOn` set.
 */
#include "game/activities/salon/ComputerSelectionScript.h"

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/activities/salon/SalonSteps.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// Where a printed receipt comes to rest: out of the printer, beside the computer.
constexpr glm::vec3 kReceiptOut{3.92f, -0.61f, 0.0f};

// The freezer sits on the main camera's object. The result is null when there is no camera or it
// has no such component, so callers test it.
EnableDisableItems* RoomFreezer(engine::World& world) {
    engine::Camera* camera = world.mainCamera();
    return camera ? camera->gameObject().GetComponent<EnableDisableItems>() : nullptr;
}

// A null object, or one without a Button, is passed over, so callers can hand in an unset handle's
// pointer.
void SetInteractable(engine::GameObject* object, bool interactable) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) {
        button->interactable = interactable;
    }
}
} // namespace

void ComputerSelectionScript::OnMouseDown() {
    if (!enabled() || !SalonIsFreePlay(world()) || procedureOn) {
        return;
    }
    // Set before the one-second wait, so a second press in that time cannot queue another
    // OpenScreen.
    procedureOn = true;
    CameraController::stop = true;
    PlaySoundEffect(tappingSound);
    if (computerScreen) {
        computerScreen->SetActive(false);
    }
    // Freezing is skipped when the room is already frozen, and CloseScreen likewise thaws only a
    // frozen room.
    if (EnableDisableItems* freezer = RoomFreezer(world()); freezer && !freezer->isFrozen()) {
        freezer->DisableInteractiveItems();
    }
    // The method is named by a string here, so the compiler will not notice if it is renamed.
    Invoke("OpenScreen", 1.0f);
}

void ComputerSelectionScript::OnMouseUp() {
    CameraController::stop = false;
}

void ComputerSelectionScript::SetButtonsInteractable(bool interactable) {
    for (const auto& button : optionButton) {
        SetInteractable(button.get(), interactable);
    }
    // The button is the child at index 3, which exists only from four children up; with fewer,
    // just the option buttons are switched.
    if (optionPopUp && optionPopUp->childCount() > 3) {
        SetInteractable(optionPopUp->child(3), interactable);
    }
}

void ComputerSelectionScript::OpenScreen() {
    if (optionPopUp) {
        optionPopUp->SetActive(true);
    }
    // The last choice or cancel left the buttons disabled, so they have to be enabled again at
    // each opening.
    SetButtonsInteractable(true);
    // From here the next cash note that touches the computer is accepted.
    cashGiven = false;
}

// The buttons go dead first, so a second tap during the second before CloseScreen cannot replace
// the chosen name or queue another closing.
void ComputerSelectionScript::OptionPressed(std::string optionName) {
    SetButtonsInteractable(false);
    optName = std::move(optionName);
    Invoke("CloseScreen", 1.0f);
}

// Shared by both ways out of the pop-up: a second after a choice, or at once from CancelBooking.
// It leaves `procedureOn` and `cashGiven` alone, so after a choice the booking goes on waiting for
// its note.
void ComputerSelectionScript::CloseScreen() {
    if (optionPopUp) {
        optionPopUp->SetActive(false);
    }
    if (computerScreen) {
        computerScreen->SetActive(true);
    }
    if (EnableDisableItems* freezer = RoomFreezer(world()); freezer && freezer->isFrozen()) {
        freezer->EnableInteractiveItems();
    }
}

void ComputerSelectionScript::CancelBooking() {
    SetButtonsInteractable(false);
    CloseScreen();
    // Both flags return to idle: the next press may open the pop-up, and notes are refused until
    // it has.
    procedureOn = false;
    cashGiven = true;
}

void ComputerSelectionScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other || other->tag() != "cash" || cashGiven) {
        return;
    }
    TakeNote(*other);
}

void ComputerSelectionScript::TakeNote(engine::GameObject& note) {
    // Set at the first touch, so neither a second note nor another contact of this one is taken
    // during the slide.
    cashGiven = true;
    // The computer settles the note itself; the mover must not drop it.
    ItemMover::selectedItem.reset();
    // The computer's collider stays off while the note slides into it; PrintReceipt switches it
    // back on.
    SetColliderEnabled(&gameObject(), false);
    SetDraggable(&note, false);
    engine::Handle<engine::GameObject> held(&note);
    SlideNoteIn(*this, note, transform().position(), cashSound, [this, held] {
        CelebrateAt(completePS.get(), completeSound, transform().position());
        if (auto* item = held->GetComponent<Interactable>()) {
            item->ResetMe();
        }
        PrintReceipt();
    });
}

void ComputerSelectionScript::PrintReceipt() {
    // This comes before the template check, so the computer can be touched again even when there
    // is no receipt to print.
    SetColliderEnabled(&gameObject(), true);
    if (!receipt) {
        return;
    }
    engine::GameObject& printed =
        world().Instantiate(*receipt, receipt->transform().position(), glm::quat{1.0f, 0.0f, 0.0f, 0.0f});
    receiptTmp = &printed;
    // The tag is set when the move ends, so the name is copied now; a later choice may overwrite
    // `optName` but not this receipt's name.
    tmpName = optName;
    engine::Handle<ComputerSelectionScript> self(this);
    world().service<engine::Tweens>().Move(printed, kReceiptOut, GameManager::gameSpeed).OnComplete([self] {
        // The move ends some time after this method has returned, and the computer or the receipt
        // may be gone by then.
        if (!self || !self->receiptTmp) {
            return;
        }
        SetColliderEnabled(self->receiptTmp.get(), true);
        self->receiptTmp->setTag(self->tmpName);
    });
}

namespace {
// The initializer does the registering during static initialisation; the constant just gives the
// call a place at namespace scope.
const bool registered =
    engine::RegisterType<ComputerSelectionScript, engine::Behaviour>("ComputerSelectionScript", [](auto& t) {
        t.field("optionPopUp", &ComputerSelectionScript::optionPopUp);
        t.field("optionButton", &ComputerSelectionScript::optionButton);
        t.field("computerScreen", &ComputerSelectionScript::computerScreen);
        t.field("receipt", &ComputerSelectionScript::receipt);
        t.field("receiptSprite", &ComputerSelectionScript::receiptSprite);
        t.field("tappingSound", &ComputerSelectionScript::tappingSound);
        t.field("cashSound", &ComputerSelectionScript::cashSound);
        t.field("completeSound", &ComputerSelectionScript::completeSound);
        t.field("completePS", &ComputerSelectionScript::completePS);
        t.field("procedureOn", &ComputerSelectionScript::procedureOn);
        t.field("receiptTmp", &ComputerSelectionScript::receiptTmp);
        t.field("tmpName", &ComputerSelectionScript::tmpName);
        t.field("optName", &ComputerSelectionScript::optName);
        t.field("cashGiven", &ComputerSelectionScript::cashGiven);
        t.op("OpenScreen", &ComputerSelectionScript::OpenScreen);
        t.op("OptionPressed", &ComputerSelectionScript::OptionPressed);
        t.op("CloseScreen", &ComputerSelectionScript::CloseScreen);
        t.op("CancelBooking", &ComputerSelectionScript::CancelBooking);
        t.op("OnMouseDown", &ComputerSelectionScript::OnMouseDown);
        t.op("OnMouseUp", &ComputerSelectionScript::OnMouseUp);
    });
} // namespace

} // namespace game

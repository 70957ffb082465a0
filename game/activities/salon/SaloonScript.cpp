/*
 * Runs the salon's guided activity as a chain of steps, each opened by a bool such as tapAtm or
 * dragMoney. Update turns the pointer into TouchBegin, TouchMoved and TouchEnd; an open step
 * starts tweens or sequences, and their last callback opens the next one. The stop flag blocks new
 * touches while a step plays out, and the indicators queue keeps the hints in step order. A
 * booking leads through payment, receipt, seating and treatment to WalkAway, which opens the
 * computer again. The checklist calls in through the lambdas bound in the constructor.
 */
#include "game/activities/salon/SaloonScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/activities/checklist/ChecklistRegistration.h"
#include "game/activities/salon/ComputerSelectionScript.h"
#include "game/activities/salon/DryerScript.h"
#include "game/activities/salon/SalonSteps.h"
#include "game/activities/shop/ShopItems.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/SittingScript.h"
#include "game/exits/ElevatorHandler.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/input/PlacingObjectData.h"
#include "game/input/PointerInWorld.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "game/props/stateful/ObjectGenerator.h"
#include "game/props/stateful/SwitcherObject.h"
#include "game/state/GameManager.h"

#include <array>

namespace game {

// Refers to the script whose Awake ran last.
engine::Handle<SaloonScript> SaloonScript::instance;

namespace {
// Where a printed receipt comes to rest: out of the printer, beside the computer.
constexpr glm::vec3 kReceiptOut{3.92f, -0.61f, 0.0f};
// The note drops out of the cash machine this far.
constexpr float kNoteDrop = 6.0f;
// Each wetting or drying step: after this long, counter grows by as much.
constexpr float kStep = 0.1f;

// Does nothing for a null object or one without the component, so callers can pass the get() of a
// handle unchecked.
template <class T> void SetComponentEnabled(engine::GameObject* object, bool on) {
    if (auto* component = object ? object->GetComponent<T>() : nullptr) {
        component->setEnabled(on);
    }
}

void SetButtonInteractable(engine::GameObject* object, bool interactable) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) {
        button->interactable = interactable;
    }
}

void SetImageOpaqueWhite(engine::GameObject* object) {
    if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) {
        image->color = engine::Color::White();
    }
}

void PlayState(engine::GameObject& object, const char* state) {
    if (auto* animator = object.GetComponent<engine::Animator>()) {
        animator->Play(state);
    }
}

// AtmTap sets None once the note has dropped out of the cash machine. ReceiptArrived sets
// VisibleOutsideMask when it goes back, so a mask hides the part it covers until the next payout.
void SetMaskInteraction(engine::GameObject& object, engine::SpriteMaskInteraction interaction) {
    for (auto* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->maskInteraction = interaction;
    }
}

// The child of `object` named `name`, among its direct children only.
engine::GameObject* DirectChild(engine::GameObject* object, std::string_view name) {
    if (!object) {
        return nullptr;
    }
    // Of two children with the same name, the one with the lower index is returned.
    for (int i = 0; i < object->childCount(); ++i) {
        if (object->child(i)->name() == name) {
            return object->child(i);
        }
    }
    return nullptr;
}

// The customer's head target: "HeadCollider" among the children of the node its rig reaches by the
// child path 1, 0, 0, 0, 0 (the head bone).
engine::GameObject* FindHeadCollider(engine::GameObject& customer) {
    engine::GameObject* at = &customer;
    for (const int index : std::array{1, 0, 0, 0, 0}) {
        // Each step of the path needs more children than its index: the first asks for child 1, so
        // the customer must have at least two. A shorter rig gives null, and TouchMoved then never
        // starts the shampoo step.
        if (!at || at->childCount() <= index) {
            return nullptr;
        }
        at = at->child(index);
    }
    return DirectChild(at, "HeadCollider");
}

// Every 2D collider of the customer tagged "hairCollider", inactive ones included.
std::vector<engine::Collider2D*> HairColliders(engine::GameObject& customer) {
    // The pointers are raw, so callers use them at once and do not keep them across a wait.
    std::vector<engine::Collider2D*> out;
    for (auto* collider : customer.GetComponentsInChildren<engine::Collider2D>(true)) {
        if (collider->gameObject().CompareTag("hairCollider")) {
            out.push_back(collider);
        }
    }
    return out;
}

void RestAnimators(const std::vector<engine::Handle<engine::GameObject>>& props, bool on) {
    // The flag is passed on as it is: true sets the props wobbling as a hint, false stops them.
    for (const auto& prop : props) {
        SetAnimatorEnabled(prop.get(), on);
    }
}

void SetDraggableAll(const std::vector<engine::Handle<engine::GameObject>>& props, bool allow) {
    for (const auto& prop : props) {
        SetDraggable(prop.get(), allow);
    }
}
} // namespace

// Binds the checklist to this script's methods. The lambdas hold a plain this, which works because
// checklist is a member and goes away with the script. The next hook passes on what HandOver
// returns, which is 0 on both of its paths.
SaloonScript::SaloonScript() {
    ChecklistOptions options;
    options.startGameDelay = 1.5f;
    options.freezeOnFirstFrame = true;
    options.row = kRow;
    options.tickDelay = 1.0f;
    options.nextDelay = 0.5f;
    options.firstFrame = [this] {
        FirstFrame();
    };
    options.introStart = [this] {
        DisableScript();
    };
    options.introEnd = [this] {
        IntroEnd();
    };
    options.freePlayStart = [this] {
        FreePlayStart();
    };
    options.next = [this] {
        return HandOver();
    };
    options.playOn = [this] {
        PlayOn();
    };
    options.completing = [this] {
        Completing();
    };
    checklist.Bind(*this, std::move(options));
}

void SaloonScript::Awake() {
    instance = this;
}

void SaloonScript::Start() {
    checklist.Start();
}

// ------------------------------------------------------------ the checklist's steps

void SaloonScript::FirstFrame() {
    // Opens the computer step alone and closes the others. stop holds touches back until IntroEnd
    // clears it.
    stop = true;
    tapComputer = true;
    dragPedicureBottle = tapShower = tapAtm = dragMoney = getReceipt = dragCharacter = false;
    showerOpen = dragShampoo = shampooApplied = dragDryer = false;
    pedicureComplete = hairDryingComplete = false;
    counter = 0.0f;
    // The rest places are read before any tween moves the two props. ReceiptArrived sends the note
    // back to moneyPosition and TakeReceipt sends the receipt back to receiptPosition, so values
    // read later, in the middle of a slide, would put both in the wrong place for the second job.
    if (money) {
        moneyPosition = money->transform().position();
    }
    if (receipt) {
        receiptPosition = receipt->transform().position();
    }
    DisableScript();
}

void SaloonScript::IntroEnd() {
    SetButtonInteractable(checklist.characterButton.get(), false);
    // The first hint group is loaded before the hint is shown, since ShowCurrentHint works on the
    // front of the queue and does nothing when it is empty. Touches are let in last, when the
    // props are locked.
    checklist.row = 0;
    AppendHintGroup(0);
    ShowCurrentHint(true);
    DisableScript();
    stop = false;
}

void SaloonScript::FreePlayStart() {
    if (engine::GameObject* button = checklist.characterButton.get()) {
        SetImageOpaqueWhite(button);
        SetButtonInteractable(button, true);
        button->SetActive(true);
    }
    // The props' own scripts take over from here. stop is not cleared, so the guided touches stay
    // blocked if FirstFrame has set it.
    ResetScriptToDefault();
    SetColliderEnabled(elevator.get(), true);
}

float SaloonScript::HandOver() {
    // There is work here only after a receipt was taken. After a finished treatment getReceipt is
    // already false, so no chair is opened.
    if (!getReceipt) {
        return 0.0f;
    }
    const std::string& job = receipt ? receipt->tag() : std::string();
    // The tag is the name of the pressed job button, put there by ReceiptArrived, so the buttons
    // must be named exactly like these strings. The rows go in pairs: the pedicure is booked on
    // row 0 and treated on row 1, the hair job is booked on row 2 and treated on row 3. The
    // customer is character[0] or character[1], the hints are group 1 or group 2. With any other
    // tag characterObject keeps its former value.
    if (job == "Pedicure") {
        SetColliderEnabled(pedicurePlacingArea.get(), true);
        characterObject = character.size() > 0 ? character[0] : engine::Handle<engine::GameObject>();
        checklist.row = 1;
        AppendHintGroup(1);
    } else if (job == "Hair Dry And Spa") {
        SetColliderEnabled(hairDryAndSpaPlacingArea.get(), true);
        characterObject = character.size() > 1 ? character[1] : engine::Handle<engine::GameObject>();
        checklist.row = 3;
        AppendHintGroup(2);
    }
    if (engine::GameObject* customer = characterObject.get()) {
        SetAnimatorEnabled(customer, true);
        // The customer's child 3 serves as the indicator. With three children or fewer there is
        // none, and the later steps test for that.
        characterIndicator = customer->childCount() > 3 ? customer->child(3) : nullptr;
        if (characterIndicator) {
            characterIndicator->SetActive(true);
        }
    }
    // From here a touch can reach the customer, as the receipt no longer takes it first.
    getReceipt = false;
    return 0.0f;
}

void SaloonScript::PlayOn() {
    // A finished job needs the computer's hint shown, because WalkAway has only queued it. After a
    // receipt both flags are false and there is nothing to show here.
    if (pedicureComplete || hairDryingComplete) {
        pedicureComplete = hairDryingComplete = false;
        ShowCurrentHint(true); // the computer: the next job
    }
    stop = false;
}

void SaloonScript::Completing() {
    if (engine::GameObject* button = checklist.characterButton.get()) {
        button->SetActive(true);
        SetImageOpaqueWhite(button);
    }
    if (checklist.nextButton) {
        checklist.nextButton->SetActive(true);
    }
    // The guided part is over, so what DisableScript locked is opened for free play, and the
    // elevator with it.
    ResetScriptToDefault();
    SetColliderEnabled(elevator.get(), true);
}

// ------------------------------------------------------------ lock and unlock

void SaloonScript::DisableScript() {
    // Keeps the props' own behaviour off while the guided steps handle the touches themselves.
    // Components, colliders and dragging are switched off, but the objects stay visible. HandOver
    // later turns on the collider of the chair that the booked job needs.
    SetComponentEnabled<ObjectGenerator>(atmObject.get(), false);
    SetComponentEnabled<PlacingObjectData>(pedicurePlacingArea.get(), false);
    SetComponentEnabled<PlacingObjectData>(hairDryAndSpaPlacingArea.get(), false);
    SetDraggableAll(character, false);
    SetDraggableAll(pedicureBottle, false);
    SetDraggableAll(dryer, false);
    SetDraggable(shampooObject.get(), false);
    for (const auto& area : placingObjectToEnable) {
        SetColliderEnabled(area.get(), false);
        SetComponentEnabled<PlacingObjectData>(area.get(), false);
    }
    SetComponentEnabled<SwitcherObject>(showerObject.get(), false);
}

void SaloonScript::ResetScriptToDefault() {
    SetComponentEnabled<ObjectGenerator>(atmObject.get(), true);
    // More than the reverse of DisableScript: the computer's ComputerSelectionScript and the
    // chairs' SittingScript are enabled here although DisableScript does not switch them off.
    SetComponentEnabled<ComputerSelectionScript>(computer.get(), true);
    for (engine::GameObject* chair : {pedicurePlacingArea.get(), hairDryAndSpaPlacingArea.get()}) {
        SetComponentEnabled<PlacingObjectData>(chair, true);
        SetComponentEnabled<SittingScript>(chair, true);
    }
    SetDraggableAll(character, true);
    SetDraggableAll(pedicureBottle, true);
    SetDraggableAll(dryer, true);
    SetDraggable(shampooObject.get(), true);
    for (const auto& area : placingObjectToEnable) {
        SetColliderEnabled(area.get(), true);
        SetComponentEnabled<PlacingObjectData>(area.get(), true);
    }
    SetComponentEnabled<SwitcherObject>(showerObject.get(), true);
}

void SaloonScript::DisableElevator() {
    // With an open elevator the collider of elevatorPlacingObject goes off, otherwise the
    // elevator's own. An elevator without an ElevatorHandler counts as closed.
    auto* handler = elevator ? elevator->GetComponent<ElevatorHandler>() : nullptr;
    SetColliderEnabled(handler && handler->isOpen ? elevatorPlacingObject.get() : elevator.get(), false);
}

// ------------------------------------------------------------ hints and the item mover

void SaloonScript::ShowCurrentHint(bool show) {
    // Works on the front of the queue alone, so a step must remove its own hint before it shows
    // the next one. An empty queue or a front entry that is gone is passed over.
    if (!indicators.empty() && indicators.front()) {
        indicators.front()->SetActive(show);
    }
}

void SaloonScript::RemoveIndicator() {
    if (indicators.empty()) {
        return;
    }
    // Hidden before it leaves the queue, because the queue is the only way the steps reach it and
    // it would stay on screen.
    ShowCurrentHint(false);
    indicators.erase(indicators.begin());
}

void SaloonScript::AppendHintGroup(int group) {
    // Adds one parent's children behind whatever is still queued, in child order. That order must
    // match the steps: CloseScreen, AtmTap, Payment and TakeReceipt use up four hints of group 0,
    // SeatFemale and Pedicure two of group 1, and the hair job six of group 2, two of them for
    // turning the shower off. One child too many or too few shifts the hints that follow.
    if (group < 0 || group >= static_cast<int>(indicatorParent.size()) || !indicatorParent[group]) {
        return;
    }
    engine::GameObject& parent = *indicatorParent[group];
    for (int i = 0; i < parent.childCount(); ++i) {
        indicators.emplace_back(parent.child(i));
    }
}

void SaloonScript::DisableItemMover() {
    // Takes the prop away from ItemMover so that two scripts do not drag it at once. It is
    // remembered in itemTmp, because EnableItemMover has to allow dragging again when the player
    // lets go too early. With nothing carried, itemTmp keeps its former value.
    engine::GameObject* carried = ItemMover::selectedItem.get();
    if (!carried) {
        return;
    }
    itemTmp = carried;
    ItemMover::selectedItem.reset();
    if (auto* item = carried->GetComponent<Interactable>()) {
        item->isAllowToDrag = false;
        item->InteractedWith();
    }
}

void SaloonScript::EnableItemMover() {
    SetDraggable(itemTmp.get(), true);
}

void SaloonScript::Freeze() {
    // A second Freeze in a row does nothing, so the items are not disabled twice. Unfreeze has the
    // same guard the other way round.
    auto* freezer = GetComponent<EnableDisableItems>();
    if (freezer && !freezer->isFrozen()) {
        freezer->DisableInteractiveItems();
    }
}

void SaloonScript::Unfreeze() {
    auto* freezer = GetComponent<EnableDisableItems>();
    if (freezer && freezer->isFrozen()) {
        freezer->EnableInteractiveItems();
    }
}

// ------------------------------------------------------------ touches

glm::vec3 SaloonScript::PointerInWorld() const {
    return game::PointerInWorld(world());
}

void SaloonScript::Update() {
    // At most one phase is handled in a frame: a press comes before a release, and holding counts
    // only in frames with neither.
    const engine::Input& input = world().input();
    if (input.mouseButtonDown()) {
        TouchBegin();
    } else if (input.mouseButtonUp()) {
        TouchEnd();
    } else if (input.mouseButtonHeld()) {
        TouchMoved();
    }
}

bool SaloonScript::IsIn(const std::vector<engine::Handle<engine::GameObject>>& list,
                        const engine::GameObject& object) const {
    for (const auto& entry : list) {
        if (entry.get() == &object) {
            return true;
        }
    }
    return false;
}

bool SaloonScript::IsCharacter(const engine::GameObject& object) const {
    return IsIn(character, object);
}

void SaloonScript::TouchBegin() {
    // The order of the chain below matters when two flags are set at once. After TakeReceipt both
    // getReceipt and dragCharacter are true, so the customer cannot be picked up until HandOver
    // has opened the chair and cleared getReceipt.
    location = PointerInWorld();
    if (stop) {
        return;
    }
    const auto inside = [this](const engine::Handle<engine::GameObject>& prop) {
        return prop && ColliderBounds(*prop).Contains(location);
    };
    const auto firstInside = [&](const std::vector<engine::Handle<engine::GameObject>>& props) {
        for (const auto& prop : props) {
            if (inside(prop)) {
                return prop.get();
            }
        }
        return static_cast<engine::GameObject*>(nullptr);
    };
    // The first prop whose step is open takes the touch, inside it or not.
    if (tapComputer && computer) {
        if (inside(computer)) {
            ComputerTap();
        }
    } else if (tapAtm && atmObject) {
        if (inside(atmObject)) {
            AtmTap();
        }
    } else if (dragMoney && money) {
        if (inside(money)) {
            Pick(*money);
        }
    } else if (getReceipt && receipt) {
        if (inside(receipt)) {
            TakeReceipt();
        }
    } else if (dragCharacter && characterObject) {
        if (inside(characterObject)) {
            Pick(*characterObject);
        }
    } else if (dragPedicureBottle && !pedicureBottle.empty()) {
        if (engine::GameObject* bottle = firstInside(pedicureBottle)) {
            Pick(*bottle);
        }
    } else if (tapShower && showerObject) {
        if (inside(showerObject)) {
            ShowerTap();
        }
    } else if (dragShampoo && shampooObject) {
        if (inside(shampooObject)) {
            Pick(*shampooObject);
        }
    } else if (dragDryer && !dryer.empty()) {
        if (engine::GameObject* picked = firstInside(dryer)) {
            Pick(*picked);
        }
    }
}

void SaloonScript::Pick(engine::GameObject& prop) {
    // Blocks further touches until TouchEnd, or until the step that the prop sets off lets them in
    // again.
    stop = true;
    selectedItem = &prop;
    DisableItemMover();
    CameraController::stop = true;
    PlaySoundEffect(checklist.tappingSound);
    // Keeps the grip point: a prop at x = 2.0 touched at x = 1.5 gives an offset of 0.5, which
    // TouchMoved adds back, so the prop does not jump to centre itself under the finger.
    offset = prop.transform().position() - PointerInWorld();

    const glm::quat none{1.0f, 0.0f, 0.0f, 0.0f};
    const bool isBottle = IsIn(pedicureBottle, prop);
    const bool isDryer = IsIn(dryer, prop);
    if (&prop == money.get()) {
        // The note leaves its parent and its animator stops, so neither moves it during the drag.
        // The turn and scale it had until then are cleared.
        prop.SetParent(nullptr, true);
        SetAnimatorEnabled(&prop, false);
        prop.transform().setRotation(none);
        prop.transform().setLocalScale(glm::vec3{1.0f});
        ShowCurrentHint(true); // the computer
    } else if (IsCharacter(prop)) {
        if (characterIndicator) {
            characterIndicator->SetActive(false);
            // Inactive sprites are reached too, so the hidden indicator is already on the drag
            // layer when TouchEnd shows it again.
            PutSpritesOnLayer(*characterIndicator, "Drag_Layer");
        }
        PutFigureOnLayer(prop, "Drag_Layer");
    } else if (isBottle) {
        prop.SetParent(nullptr, true);
        prop.transform().setLocalScale(glm::vec3{1.0f});
        // The whole set wobbles as a hint, so the whole set stops once one bottle is taken. Each
        // is set straight, since an animator stopped in mid-wobble would leave it tilted. Only the
        // taken bottle is detached and scaled.
        for (const auto& bottle : pedicureBottle) {
            if (bottle) {
                SetAnimatorEnabled(bottle.get(), false);
                bottle->transform().setRotation(none);
            }
        }
    } else if (&prop == shampooObject.get()) {
        ShowCurrentHint(true); // the head
        prop.SetParent(nullptr, true);
        SetAnimatorEnabled(&prop, false);
        prop.transform().setRotation(none);
        prop.transform().setLocalScale(glm::vec3{1.0f});
    } else if (isDryer) {
        // Same as for the bottles: the others stop wobbling too and are set straight.
        for (const auto& other : dryer) {
            if (other) {
                SetAnimatorEnabled(other.get(), false);
                other->transform().setRotation(none);
            }
        }
        prop.SetParent(nullptr, true);
        prop.transform().setLocalScale(glm::vec3{1.0f});
    }
    // A customer was moved above by PutFigureOnLayer, which also covers the skinned meshes that
    // PutSpritesOnLayer does not reach.
    if (!IsCharacter(prop)) {
        PutSpritesOnLayer(prop, "Drag_Layer");
    }
    // The note and the shampoo have already shown the hint of their target in their own branches.
    if (IsCharacter(prop) || isBottle || isDryer) {
        ShowCurrentHint(true); // where it goes
    }
}

void SaloonScript::TouchMoved() {
    engine::GameObject* prop = selectedItem.get();
    const engine::Camera* camera = world().mainCamera();
    if (!prop || !camera) {
        return;
    }
    const glm::vec2 pointer = world().input().pointerPosition();
    curScreenPoint = {pointer.x, pointer.y, 0.0f};
    location = camera->ScreenToWorldPoint(curScreenPoint) + offset;
    // Keeps the camera's depth out of the prop's position, which stays in the plane z = 0.
    location.z = 0.0f;
    prop->transform().setPosition(location);
    const glm::vec3 at = prop->transform().position();
    // A resting finger skips the overlap tests, so a target is checked only when the prop is away
    // from the last recorded place.
    if (at == lastPosition) {
        return;
    }

    // The kind of prop decides which target counts. The note and the shampoo are known by object
    // name and the others by their list, so renaming either of those two objects would keep its
    // step from starting.
    if (prop->name() == "dollar") {
        if (computer && Overlaps(*prop, *computer)) {
            Payment(*prop);
        }
    } else if (IsCharacter(*prop)) {
        // The chair must fit the customer: a female customer held over the hair chair, or a male
        // one over the pedicure chair, is not seated. While the customer moves elsewhere the
        // camera is freed, although Pick had locked it.
        auto* customer = prop->GetComponent<CharacterManager>();
        if (pedicurePlacingArea && customer && customer->isFemale && Overlaps(*prop, *pedicurePlacingArea)) {
            SeatFemale(*prop);
        } else if (hairDryAndSpaPlacingArea && customer && customer->isMale &&
                   Overlaps(*prop, *hairDryAndSpaPlacingArea)) {
            SeatMale(*prop);
        } else {
            CameraController::stop = false;
        }
    } else if (IsIn(pedicureBottle, *prop)) {
        if (pedicureArea && Overlaps(*prop, *pedicureArea)) {
            Pedicure(*prop);
        }
    } else if (prop->name() == "shampoo") {
        if (headCollider && Overlaps(*prop, *headCollider)) {
            Shampooing(*prop);
        }
    } else if (IsIn(dryer, *prop)) {
        // The air stream over the hair: one more drying run on every such frame (the position is
        // not recorded, so a held dryer keeps adding runs).
        if (hairCollider && prop->childCount() > 0 && Overlaps(*hairCollider, *prop->child(0))) {
            StartTreatment(DryingRun());
            return;
        }
    }
    lastPosition = at;
}

void SaloonScript::TouchEnd() {
    // When a target has taken the prop, selectedItem is already empty. The release then changes
    // nothing, and stop stays as the running step needs it.
    engine::GameObject* prop = selectedItem.get();
    if (!prop) {
        return;
    }
    // Released away from its target.
    ShowCurrentHint(false);
    // Pick stopped the whole set, so the whole set starts to wobble again while its step is still
    // open.
    if (dragPedicureBottle) {
        RestAnimators(pedicureBottle, true);
    }
    if (dragDryer) {
        RestAnimators(dryer, true);
    }
    EnableItemMover();
    CameraController::stop = false;
    SetAnimatorEnabled(prop, true);
    if (auto* item = prop->GetComponent<Interactable>()) {
        item->InteractedWith();
    }
    if (dragCharacter) {
        if (characterIndicator) {
            characterIndicator->SetActive(true);
        }
    } else {
        PutSpritesOnLayer(*prop, "Default_Layer");
    }
    if (SoundManager::instance) {
        SoundManager::instance->StopLoop();
    }
    selectedItem.reset();
    // The flag of the step was not cleared, so the same prop can now be picked up for another try.
    stop = false;
}

// ------------------------------------------------------------ booking

void SaloonScript::ComputerTap() {
    // The hint is only hidden here. CloseScreen takes it out of the queue once a job is booked.
    ShowCurrentHint(false);
    // Closed before the delay, so a second tap within that second cannot open the screen twice.
    tapComputer = false;
    CameraController::stop = true;
    PlaySoundEffect(checklist.tappingSound);
    if (computerScreen) {
        computerScreen->SetActive(false);
    }
    Invoke("OpenScreen", 1.0f);
}

void SaloonScript::SetJobButtonsInteractable(bool interactable) {
    for (const auto& button : optionButton) {
        SetButtonInteractable(button.get(), interactable);
    }
}

void SaloonScript::OpenScreen() {
    if (optionPopUp) {
        optionPopUp->SetActive(true);
    }
    // The last booking left the buttons off, so they are switched on each time the screen opens.
    SetJobButtonsInteractable(true);
    Freeze();
}

void SaloonScript::OptionPressedForJob(int k) {
    // k is the index of the pressed button. The pressed list is grown to the length of the button
    // list before it is read, so a shorter list set up beforehand still covers k; new entries
    // count as not booked.
    if (k < 0 || k >= static_cast<int>(optionButton.size())) {
        return;
    }
    if (optionButtonPressed.size() < optionButton.size()) {
        optionButtonPressed.resize(optionButton.size(), false);
    }
    if (optionButtonPressed[static_cast<std::size_t>(k)]) {
        // Booked already: only the note that says so.
        SetJobButtonsInteractable(false);
        if (activityCompletePopUp) {
            activityCompletePopUp->SetActive(true);
        }
        return;
    }
    // Marked at the press and not at the end of the treatment, so each job can be booked once. k =
    // 0 puts the checklist on row 0 and k = 1 on row 2; HandOver moves it on to the row after
    // that.
    optionButtonPressed[static_cast<std::size_t>(k)] = true;
    if (k == 0) {
        checklist.row = 0;
    } else if (k == 1) {
        checklist.row = 2;
    }
    // Keeps another job from being pressed in the second before CloseScreen runs.
    SetJobButtonsInteractable(false);
    // The button's name travels on as the job's name: ReceiptArrived makes it the receipt's tag
    // and HandOver reads it from there. A button named "Pedicure" thus opens the pedicure chair.
    optName =
        optionButton[static_cast<std::size_t>(k)] ? optionButton[static_cast<std::size_t>(k)]->name() : "";
    Invoke("CloseScreen", 1.0f);
}

void SaloonScript::OkButtonPressed() {
    // The refused press did not lead to CloseScreen, so the job screen is still open behind the
    // note and only needs its buttons back.
    if (activityCompletePopUp) {
        activityCompletePopUp->SetActive(false);
    }
    SetJobButtonsInteractable(true);
}

void SaloonScript::CloseScreen() {
    if (optionPopUp) {
        optionPopUp->SetActive(false);
    }
    if (computerScreen) {
        computerScreen->SetActive(true);
    }
    CameraController::stop = false;
    // Removed before the next hint is shown, so that the front of the queue is the cash machine's
    // hint by then.
    RemoveIndicator(); // the computer
    Unfreeze();
    tapAtm = true;
    ShowCurrentHint(true); // the cash machine
}

// ------------------------------------------------------------ payment and the receipt

void SaloonScript::AtmTap() {
    PlaySoundEffect(atmSound);
    // Closed at once, so one booking pays out one note. dragMoney opens only when the note has
    // landed, so it cannot be grabbed while it falls.
    tapAtm = false;
    RemoveIndicator();
    if (!money) {
        return;
    }
    // A note resting at y = 2.0 lands at y = -4.0, because kNoteDrop is 6. The fall takes half a
    // second longer than gameSpeed.
    const glm::vec3 from = money->transform().position();
    engine::Handle<SaloonScript> self(this);
    world()
        .service<engine::Tweens>()
        .Move(*money, {from.x, from.y - kNoteDrop, 0.0f}, GameManager::gameSpeed + 0.5f)
        .OnComplete([self] {
            if (!self || !self->money) {
                return;
            }
            SetAnimatorEnabled(self->money.get(), true);
            SetMaskInteraction(*self->money, engine::SpriteMaskInteraction::None);
            self->dragMoney = true;
        });
}

void SaloonScript::Payment(engine::GameObject& note) {
    // Emptied first, so the finger that is still down no longer moves the note and its release
    // finds nothing to put back. stop stays set from Pick until ReceiptArrived.
    selectedItem.reset();
    dragMoney = false;
    RemoveIndicator();
    if (!computer) {
        return;
    }
    // SlideNoteIn runs this function only while the script is alive, so a plain this is enough
    // inside it. The receipt's tween ends later than that check, which is why it gets a handle of
    // its own.
    SlideNoteIn(*this, note, computer->transform().position(), cashSound, [this] {
        if (computer) {
            CelebrateAt(checklist.completePS.get(), checklist.completeSound,
                        computer->transform().position());
        }
        if (!receipt) {
            return;
        }
        engine::Handle<SaloonScript> self(this);
        world()
            .service<engine::Tweens>()
            .Move(*receipt, kReceiptOut, GameManager::gameSpeed)
            .OnComplete([self] {
                if (self) {
                    self->ReceiptArrived();
                }
            });
    });
}

void SaloonScript::ReceiptArrived() {
    SetAnimatorEnabled(receipt.get(), true);
    if (receipt) {
        // Tagged before getReceipt is set, so HandOver reads the current job and not the one
        // before.
        receipt->setTag(optName);
    }
    stop = false;
    ShowCurrentHint(true); // the receipt
    getReceipt = true;
    if (money) {
        // SlideNoteIn left the note hidden at the computer. It is moved and masked before it is
        // switched on, so it does not show up in the wrong place, and the next payout starts from
        // here.
        money->transform().setPosition(moneyPosition);
        SetMaskInteraction(*money, engine::SpriteMaskInteraction::VisibleOutsideMask);
        money->SetActive(true);
    }
    CameraController::stop = false;
}

void SaloonScript::TakeReceipt() {
    CameraController::stop = true;
    RemoveIndicator();
    PlaySoundEffect(checklist.tappingSound);
    // The receipt is not destroyed. It goes back to its starting place, switched off during the
    // jump, so that Payment can slide it out again for the second job.
    receipt->SetActive(false);
    receipt->transform().setPosition(receiptPosition);
    receipt->SetActive(true);
    dragCharacter = true;
    if (computer) {
        CelebrateAt(checklist.taskCompletePS.get(), checklist.taskCompleteSound,
                    computer->transform().position());
    }
    CameraController::stop = false;
    // Row 0 or 2; getReceipt stays set until the hand-over.
    ShowNextIndicator();
}

// ------------------------------------------------------------ seating

void SaloonScript::SeatFemale(engine::GameObject& customer) {
    // As in Payment, the prop is taken from the finger first. The way to the seat leads through a
    // point 1.0 above it and then straight down: a seat at y = -1.0 is approached from y = 0.0.
    selectedItem.reset();
    RemoveIndicator(); // the chair
    engine::GameObject* chair = pedicurePlacingArea.get();
    if (!chair || chair->childCount() == 0) {
        return;
    }
    const glm::vec3 seat = chair->child(0)->transform().position();
    engine::Handle<SaloonScript> self(this);
    engine::Handle<engine::GameObject> held(&customer);
    world()
        .service<engine::Tweens>()
        .Move(customer, {seat.x, seat.y + 1.0f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self, held, seat] {
            if (!self || !held) {
                return;
            }
            self->world()
                .service<engine::Tweens>()
                .Move(*held, seat, GameManager::gameSpeed)
                .OnComplete([self, held] {
                    if (!self || !held || !self->pedicurePlacingArea) {
                        return;
                    }
                    // Remembered for WalkAway, which finds the customer through tmpCharacter
                    // alone.
                    self->tmpCharacter = held;
                    self->Seated(*held, *self->pedicurePlacingArea);
                    RestAnimators(self->pedicureBottle, true); // the bottles wobble: the next hint
                    self->dragCharacter = false;
                    self->dragPedicureBottle = true;
                    // Comes last, so touches return only when the bottle step is open and the
                    // customer step is closed.
                    self->stop = false;
                });
        });
}

void SaloonScript::SeatMale(engine::GameObject& customer) {
    selectedItem.reset();
    RemoveIndicator(); // the chair
    engine::GameObject* chair = hairDryAndSpaPlacingArea.get();
    if (!chair || chair->childCount() == 0) {
        return;
    }
    // Set before the tweens here; the shower steps later look up the hair and foam through it.
    tmpCharacter = &customer;
    const glm::vec3 seat = chair->child(0)->transform().position();
    engine::Handle<SaloonScript> self(this);
    engine::Handle<engine::GameObject> held(&customer);
    world()
        .service<engine::Tweens>()
        .Move(customer, {seat.x, seat.y + 1.0f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self, held, seat] {
            if (!self || !held) {
                return;
            }
            self->world()
                .service<engine::Tweens>()
                .Move(*held, seat, GameManager::gameSpeed)
                .OnComplete([self, held] {
                    if (!self || !held || !self->hairDryAndSpaPlacingArea) {
                        return;
                    }
                    self->Seated(*held, *self->hairDryAndSpaPlacingArea);
                    // TouchBegin tests the bottles before the shower, so this flag, if left set,
                    // would swallow the taps on the shower.
                    self->dragPedicureBottle = false;
                    self->dragCharacter = false;
                    // Both targets belong to the customer's own rig, so they are looked up once he
                    // is seated. The head receives the shampoo; "foam (2)" is enabled for rubbing
                    // and is later the target of the dryer. A target that is not found is null,
                    // and its drag step then does not start.
                    self->headCollider = FindHeadCollider(*held);
                    self->hairCollider =
                        held->childCount() > 0 ? DirectChild(held->child(0), "foam (2)") : nullptr;
                    self->tapShower = true;
                    self->ShowCurrentHint(true); // the shower
                    self->stop = false;
                });
        });
}

void SaloonScript::Seated(engine::GameObject& customer, engine::GameObject& chair) {
    // Needs a chair with at least one child, the seat, which both callers check. The chair's
    // collider goes off below once it is taken; HandOver switches it on for its job.
    customer.SetParent(chair.child(0), true);
    if (auto* area = chair.GetComponent<PlacingObjectData>()) {
        if (auto* item = customer.GetComponent<Interactable>()) {
            item->ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), "Default");
        }
    }
    SetColliderEnabled(&chair, false);
    world().service<engine::Tweens>().Scale(customer, 1.0f, GameManager::gameSpeed);
    PlayState(customer, "CharacterSittingAnimation");
}

// ------------------------------------------------------------ the pedicure

void SaloonScript::StartTreatment(engine::Sequence sequence) {
    // The ids are collected so that StopTreatments can end all treatments together, which matters
    // for drying, where several runs go on at once. An id of 0 is not kept. Ids of sequences that
    // ended by themselves stay in the list until the next StopTreatments.
    if (const SequenceId id = StartSequence(std::move(sequence)); id != 0) {
        treatments_.push_back(id);
    }
}

void SaloonScript::StopTreatments() {
    for (const SequenceId id : treatments_) {
        StopSequence(id);
    }
    treatments_.clear();
}

void SaloonScript::Pedicure(engine::GameObject& bottle) {
    // stop has been set since Pick and stays set through the pouring, the foam and the walk, until
    // PlayOn clears it.
    selectedItem.reset();
    dragPedicureBottle = false;
    RemoveIndicator(); // the foot bath
    if (!pedicureArea) {
        return;
    }
    // The bottle is held to the right of the bath and above it: for a bath at (1.0, -2.0) it goes
    // to (1.85, -1.15) and is then turned to 120 degrees.
    const glm::vec3 bath = pedicureArea->transform().position();
    engine::Handle<engine::GameObject> held(&bottle);
    CarryAndTilt(*this, bottle, {bath.x + 0.85f, bath.y + 0.85f, 0.0f}, 120.0f, [this, held] {
        PlayEffects(*held);
        StartTreatment(PedicureSteps(held));
    });
}

engine::Sequence SaloonScript::PedicureSteps(engine::Handle<engine::GameObject> bottle) {
    // The bottle comes as a handle by value, because the coroutine runs on after its caller has
    // returned. The drops fall for two seconds, and a further second passes before the bottle
    // turns. It is tested after each wait, as it may be gone by then; in that case the sequence
    // ends and the foam bath does not start.
    co_await engine::Wait{2.0f};
    if (bottle) {
        StopEffects(*bottle);
    }
    co_await engine::Wait{1.0f};
    if (!bottle) {
        co_return;
    }
    TiltUpright(*this, *bottle, [this, bottle] {
        if (auto* item = bottle->GetComponent<Interactable>()) {
            item->ResetMe(); // back on its shelf
        }
        // TiltUpright vouches for the script and the bottle but not for the bath, so the bath is
        // tested here. FootBath starts even without one, so the customer still gets up.
        if (engine::GameObject* bath = pedicureArea.get()) {
            SetColliderEnabled(bath, false);
            CelebrateAt(checklist.completePS.get(), checklist.completeSound, bath->transform().position());
            PlayEffectsNamed(*bath, "foamPS");
        }
        StartTreatment(FootBath());
    });
}

engine::Sequence SaloonScript::FootBath() {
    co_await engine::Wait{5.0f};
    // Looked up again after the wait. Without a bath only the celebration and the stopping of the
    // foam are left out.
    if (engine::GameObject* bath = pedicureArea.get()) {
        CelebrateAt(checklist.taskCompletePS.get(), checklist.taskCompleteSound,
                    bath->transform().position());
        StopEffectsNamed(*bath, "foamPS");
    }
    WalkAway("CharacterIdleAnimation", &pedicureComplete);
}

// ------------------------------------------------------------ the hair wash

void SaloonScript::ShowerTap() {
    PlaySoundEffect(checklist.tappingSound);
    CameraController::stop = true;
    ShowCurrentHint(false);
    // The same prop turns the water on and off. Turning it on blocks touches until Wetting or
    // Rinsing has finished, and showerOpen then sends the next tap to the second half of this
    // method. shampooApplied tells the two rounds apart: before the shampoo the water wets the
    // hair, after it the water rinses.
    if (!showerOpen) {
        stop = true;
        showerOpen = true;
        tapShower = false;
        if (SoundManager::instance) {
            SoundManager::instance->PlayLoop(showerSound);
        }
        PlayEffects(*showerObject);
        if (!shampooApplied) {
            StartTreatment(Wetting());
        } else {
            // Cleared first, so that no mesh found earlier is faded. If several meshes are tagged
            // "foam", the last one found is kept; if there is none, Rinsing skips its loop and
            // goes straight to its end.
            foam.reset();
            if (tmpCharacter) {
                for (auto* mesh : tmpCharacter->GetComponentsInChildren<engine::SkinnedSpriteMesh>(true)) {
                    if (mesh->gameObject().CompareTag("foam")) {
                        foam = mesh;
                    }
                }
            }
            StartTreatment(Rinsing());
        }
        return;
    }
    showerOpen = false;
    if (SoundManager::instance) {
        SoundManager::instance->StopLoop();
    }
    StopEffects(*showerObject);
    // Turning the water off ends the round, so its hint leaves the queue now. The front is then
    // the hint for the head, or for the dryer's target after the second round.
    RemoveIndicator();
    if (!shampooApplied) {
        dragShampoo = true;
        tapShower = false;
        SetAnimatorEnabled(shampooObject.get(), true); // the shampoo wobbles: the next hint
    } else {
        tapShower = false;
        dragDryer = true;
        RestAnimators(dryer, true);
    }
    stop = false;
}

engine::Sequence SaloonScript::Wetting() {
    // Steps of 0.1 bring counter from 0 to 1.0 in about one second. The drying runs use the same
    // counter, so it has to be back at 0 when this loop is done.
    while (true) {
        co_await engine::Wait{kStep};
        counter += kStep;
        if (counter >= 1.0f) {
            break;
        }
    }
    counter = 0.0f;
    // The list holds this sequence's own id as well, so no wait may follow below this call.
    StopTreatments();
    if (tmpCharacter) {
        // The effect is moved to each hair collider in turn and stays at the last one; it is
        // played once, after the loop.
        for (engine::Collider2D* hair : HairColliders(*tmpCharacter)) {
            hair->setEnabled(true);
            if (checklist.completePS) {
                checklist.completePS->transform().setPosition(hair->transform().position());
            }
        }
    }
    if (checklist.completePS) {
        checklist.completePS->Play();
    }
    PlaySoundEffect(checklist.completeSound);
    if (tmpCharacter) {
        // The droplets keep running through the shampoo and the rinsing until Dried stops them.
        PlayEffectsNamed(*tmpCharacter, "waterDropletsPS");
    }
    ShowCurrentHint(true); // the shower again: turn it off
    // showerOpen is still true, so the next tap turns the water off.
    tapShower = true;
    stop = false;
}

void SaloonScript::Shampooing(engine::GameObject& shampoo) {
    selectedItem.reset();
    RemoveIndicator(); // the head
    if (!headCollider) {
        return;
    }
    // The shampoo is held beside the head: for a head at (2.0, 1.0) it goes to (2.4, 1.2) and is
    // then tilted by 45 degrees.
    const glm::vec3 head = headCollider->transform().position();
    engine::Handle<engine::GameObject> held(&shampoo);
    CarryAndTilt(*this, shampoo, {head.x + 0.4f, head.y + 0.2f, 0.0f}, 45.0f, [this, held] {
        PlayEffects(*held);
        StartTreatment(ShampooSteps(held));
    });
}

engine::Sequence SaloonScript::ShampooSteps(engine::Handle<engine::GameObject> shampoo) {
    co_await engine::Wait{2.0f};
    if (shampoo) {
        StopEffects(*shampoo);
    }
    co_await engine::Wait{1.0f};
    // The celebration needs only the head, so it comes before the test of the bottle. Without the
    // bottle the sequence ends there, and the rubbing step is not opened.
    if (headCollider) {
        CelebrateAt(checklist.completePS.get(), checklist.completeSound,
                    headCollider->transform().position());
    }
    if (!shampoo) {
        co_return;
    }
    TiltUpright(*this, *shampoo, [this, shampoo] {
        if (auto* item = shampoo->GetComponent<Interactable>()) {
            item->ResetMe();
        }
        // Kept set until the shampoo is back in its place; during the pour it was stop that kept
        // touches out.
        dragShampoo = false;
        ShowCurrentHint(true); // the hair: rub it
        // This is the "foam (2)" object found in SeatMale. Dried turns its collider off again.
        SetColliderEnabled(hairCollider.get(), true);
        stop = false;
    });
}

void SaloonScript::ShampooAppliedOnHair() {
    // Ends the rubbing that ShampooSteps opened. The hair's hint leaves the queue before the
    // shower's is shown, and shampooApplied makes the next ShowerTap rinse instead of wet.
    RemoveIndicator();
    tapShower = true;
    shampooApplied = true;
    ShowCurrentHint(true); // the shower: rinse
    stop = false;
}

engine::Sequence SaloonScript::Rinsing() {
    while (foam) {
        co_await engine::Wait{kStep};
        // The mesh may have gone during the wait, so it is tested again before it is used. From
        // full opacity the fade takes about ten steps, one second in all.
        if (!foam) {
            break;
        }
        if (RinseStep(*foam, kStep)) {
            break;
        }
    }
    StopTreatments();
    if (foam) {
        CelebrateAt(checklist.completePS.get(), checklist.completeSound, foam->transform().position());
    }
    if (tmpCharacter) {
        for (engine::Collider2D* hair : HairColliders(*tmpCharacter)) {
            hair->setEnabled(true);
        }
    }
    // As after the wetting, the water is still on, and the tap allowed here turns it off.
    tapShower = true;
    ShowCurrentHint(true); // the shower: turn it off
    stop = false;
}

// ------------------------------------------------------------ drying

engine::Sequence SaloonScript::DryingRun() {
    // TouchMoved starts one of these for each frame in which the air stream is over the hair, and
    // all of them add to the same counter. One run alone needs about a second; five together add
    // 0.5 every 0.1 seconds and are done in about 0.2. Letting go of the dryer does not stop the
    // runs already started.
    while (true) {
        co_await engine::Wait{kStep};
        counter += kStep;
        if (counter >= 1.0f) {
            break;
        }
    }
    Dried();
}

void SaloonScript::Dried() {
    counter = 0.0f;
    // Ends the other runs too. One left over would go on adding to the counter and call Dried a
    // second time.
    StopTreatments();
    if (engine::GameObject* hair = hairCollider.get()) {
        CelebrateAt(checklist.taskCompletePS.get(), checklist.taskCompleteSound,
                    hair->transform().position());
        SetColliderEnabled(hair, false);
    }
    if (tmpCharacter) {
        StopEffectsNamed(*tmpCharacter, "waterDropletsPS");
    }
    // A dryer still in the finger is taken from it; one already let go has settled by itself.
    if (engine::GameObject* held = selectedItem.get()) {
        selectedItem.reset();
        if (auto* item = held->GetComponent<Interactable>()) {
            item->ResetMe();
        }
        if (auto* blower = held->GetComponent<DryerScript>()) {
            blower->StopSound();
        }
    }
    dragDryer = false;
    // If the dryer was let go before the last run finished, TouchEnd has cleared stop, so it is
    // set again to keep touches out during the walk.
    stop = true;
    RemoveIndicator();
    WalkAway("MaleCharacterIdleAnimation", &hairDryingComplete);
}

// ------------------------------------------------------------ the walk away

void SaloonScript::WalkAway(const char* idleState, bool* jobFlag) {
    // Shared end of both jobs. idleState is captured as a bare pointer and must outlive both
    // tweens, as a string literal does. jobFlag must point into this script, because it is written
    // only after self was found alive.
    engine::GameObject* customer = tmpCharacter.get();
    if (!customer) {
        return;
    }
    // Taken off the seat first, so the customer's later move is no longer tied to the chair. The
    // drag layer is kept until the walk is over.
    customer->SetParent(nullptr, true);
    PutFigureOnLayer(*customer, "Drag_Layer");
    engine::Handle<SaloonScript> self(this);
    engine::Handle<engine::GameObject> held(customer);
    world()
        .service<engine::Tweens>()
        .Scale(*customer, 1.0f, GameManager::gameSpeed + 0.5f)
        .OnComplete([self, held, idleState, jobFlag] {
            if (!self || !held) {
                return;
            }
            SetAnimatorEnabled(held.get(), true);
            PlayState(*held, "WalkingAnimation");
            // Read after the first tween has ended, so the walk starts from where the customer
            // then stands: from y = 0.5 it ends at y = -1.5.
            const glm::vec3 from = held->transform().position();
            self->world()
                .service<engine::Tweens>()
                .Move(*held, {from.x, from.y - 2.0f, 0.0f}, GameManager::gameSpeed + 0.5f)
                .OnComplete([self, held, idleState, jobFlag] {
                    if (!self || !held) {
                        return;
                    }
                    PlayState(*held, idleState);
                    if (auto* item = held->GetComponent<Interactable>()) {
                        item->ChangeMySortingOrderAccordingToWorld(); // the item model's, not the character's
                                                                      // own
                    }
                    PutFigureOnLayer(*held, "Default_Layer");
                    self->tapComputer = true;
                    // Queues the hints of the next booking without showing one; PlayOn shows the
                    // first when it finds a job flag set. The flag is therefore written before
                    // ShowNextIndicator passes control to the checklist.
                    self->AppendHintGroup(0);
                    *jobFlag = true;
                    self->ShowNextIndicator(); // row 1 or 3
                });
        });
}

namespace {
const bool registered = engine::RegisterType<SaloonScript, engine::Behaviour>("SaloonScript", [](auto& t) {
    t.field("character", &SaloonScript::character);
    t.field("optionPopUp", &SaloonScript::optionPopUp);
    t.field("optionButton", &SaloonScript::optionButton);
    t.field("optionButtonPressed", &SaloonScript::optionButtonPressed);
    t.field("computer", &SaloonScript::computer);
    t.field("computerScreen", &SaloonScript::computerScreen);
    t.field("receipt", &SaloonScript::receipt);
    t.field("atmObject", &SaloonScript::atmObject);
    t.field("money", &SaloonScript::money);
    t.field("pedicurePlacingArea", &SaloonScript::pedicurePlacingArea);
    t.field("hairDryAndSpaPlacingArea", &SaloonScript::hairDryAndSpaPlacingArea);
    t.field("pedicureArea", &SaloonScript::pedicureArea);
    t.field("pedicureBottle", &SaloonScript::pedicureBottle);
    t.field("showerObject", &SaloonScript::showerObject);
    t.field("shampooObject", &SaloonScript::shampooObject);
    t.field("dryer", &SaloonScript::dryer);
    t.field("indicatorParent", &SaloonScript::indicatorParent);
    t.field("showerSound", &SaloonScript::showerSound);
    t.field("atmSound", &SaloonScript::atmSound);
    t.field("cashSound", &SaloonScript::cashSound);
    t.field("activityCompletePopUp", &SaloonScript::activityCompletePopUp);
    t.field("elevator", &SaloonScript::elevator);
    t.field("elevatorPlacingObject", &SaloonScript::elevatorPlacingObject);
    t.field("placingObjectToEnable", &SaloonScript::placingObjectToEnable);
    t.field("indicators", &SaloonScript::indicators);
    t.field("selectedItem", &SaloonScript::selectedItem);
    t.field("tmpCharacter", &SaloonScript::tmpCharacter);
    t.field("characterObject", &SaloonScript::characterObject);
    t.field("characterIndicator", &SaloonScript::characterIndicator);
    t.field("headCollider", &SaloonScript::headCollider);
    t.field("hairCollider", &SaloonScript::hairCollider);
    t.field("itemTmp", &SaloonScript::itemTmp);
    t.field("foam", &SaloonScript::foam);
    t.field("moneyPosition", &SaloonScript::moneyPosition);
    t.field("receiptPosition", &SaloonScript::receiptPosition);
    t.field("location", &SaloonScript::location);
    t.field("offset", &SaloonScript::offset);
    t.field("curScreenPoint", &SaloonScript::curScreenPoint);
    t.field("lastPosition", &SaloonScript::lastPosition);
    t.field("stop", &SaloonScript::stop);
    t.field("optName", &SaloonScript::optName);
    t.field("counter", &SaloonScript::counter);
    t.field("tapComputer", &SaloonScript::tapComputer);
    t.field("tapAtm", &SaloonScript::tapAtm);
    t.field("dragMoney", &SaloonScript::dragMoney);
    t.field("getReceipt", &SaloonScript::getReceipt);
    t.field("dragCharacter", &SaloonScript::dragCharacter);
    t.field("dragPedicureBottle", &SaloonScript::dragPedicureBottle);
    t.field("tapShower", &SaloonScript::tapShower);
    t.field("showerOpen", &SaloonScript::showerOpen);
    t.field("dragShampoo", &SaloonScript::dragShampoo);
    t.field("shampooApplied", &SaloonScript::shampooApplied);
    t.field("dragDryer", &SaloonScript::dragDryer);
    t.field("pedicureComplete", &SaloonScript::pedicureComplete);
    t.field("hairDryingComplete", &SaloonScript::hairDryingComplete);
    RegisterChecklist(t, &SaloonScript::checklist, SaloonScript::kRow);
    // OpenScreen and CloseScreen have to be registered under exactly these names, since Invoke
    // starts them by name.
    t.op("OpenScreen", &SaloonScript::OpenScreen);
    t.op("CloseScreen", &SaloonScript::CloseScreen);
    t.op("OptionPressedForJob", &SaloonScript::OptionPressedForJob);
    t.op("OkButtonPressed", &SaloonScript::OkButtonPressed);
    t.op("ShampooAppliedOnHair", &SaloonScript::ShampooAppliedOnHair);
    t.op("DisableElevator", &SaloonScript::DisableElevator);
    t.op("RemoveIndicator", &SaloonScript::RemoveIndicator);
    t.op("DisableItemMover", &SaloonScript::DisableItemMover);
    t.op("EnableItemMover", &SaloonScript::EnableItemMover);
    t.op("DisableScript", &SaloonScript::DisableScript);
    t.op("ResetScriptToDefault", &SaloonScript::ResetScriptToDefault);
});
} // namespace

} // namespace game

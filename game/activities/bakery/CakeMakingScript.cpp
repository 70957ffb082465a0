/*
 * Runs the guided cake order as a chain of steps, each opened by its own flag: cake to the tray,
 * icing, ribbon, flower, figure, cake into the box, lid, cash machine, note to the register.
 * Update splits the pointer into begin, move and end of a touch: begin picks a prop of the open
 * step, move carries it until it overlaps its target, and the tweens that land it there open the
 * next step. `stop` shuts out new touches while a prop is carried or landing. The checklist's
 * callbacks lock the table at the start and unlock and clear it at completion.
 */
#include "game/activities/bakery/CakeMakingScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/activities/bakery/BakerySteps.h"
#include "game/activities/checklist/ChecklistRegistration.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/input/PlacingObjectData.h"
#include "game/input/PointerInWorld.h"
#include "game/props/stateful/ObjectGenerator.h"
#include "game/state/GameManager.h"

#include <algorithm>

namespace game {

engine::Handle<CakeMakingScript> CakeMakingScript::instance;

namespace {
using Props = std::vector<engine::Handle<engine::GameObject>>;

// The quaternion's w comes first, so this is the identity: upright.
const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};
// The note drops out of the cash machine this far, in a second.
constexpr float kNoteDrop = 4.0f;
// Each half of the hop that answers a touch on a prop whose step is not open.
constexpr float kHop = 0.1f;

// Compares addresses, not names, so two props with the same name stay distinct; an empty handle
// gives null and matches nothing.
bool Contains(const Props& props, const engine::GameObject& object) {
    return std::any_of(props.begin(), props.end(), [&](const auto& p) { return p.get() == &object; });
}

void SetAllDraggable(const Props& props, bool allow) {
    for (const auto& p : props) {
        SetDraggable(p.get(), allow);
    }
}

// Every prop of the list wobbles (its animation player on) or rests, upright.
void SetAllAnimators(const Props& props, bool on) {
    for (const auto& p : props) {
        if (!p) {
            continue;
        }
        SetAnimatorEnabled(p.get(), on);
        // A wobble can be stopped in mid-swing, so the prop is set straight, or it would keep the
        // tilt it had at that moment.
        if (!on) {
            p->transform().setRotation(kNoRotation);
        }
    }
}

// This and ChildAt take null and return null when the child is missing, so lookups can be chained
// and only the last result needs a test.
engine::GameObject* FirstChild(engine::GameObject* object) {
    return object && object->childCount() > 0 ? object->child(0) : nullptr;
}

// Only the upper bound is tested, so the index must not be negative. With 3 children, index 2
// gives the last one and index 3 gives null.
engine::GameObject* ChildAt(engine::GameObject* object, int index) {
    return object && object->childCount() > index ? object->child(index) : nullptr;
}

// An area that is missing or has no placing data counts as order 0, so SortOnto still works
// without one.
int SortingOrderOf(engine::GameObject* area) {
    auto* data = area ? area->GetComponent<PlacingObjectData>() : nullptr;
    return data ? data->getSortingOrderToPlace() : 0;
}

// A placed prop ends on the "Default" layer at its area's order, which takes it off the
// "Drag_Layer" that Pick put it on.
void SortOnto(engine::GameObject& item, engine::GameObject* area) {
    if (auto* interactable = item.GetComponent<Interactable>()) {
        interactable->ChangeMySortingOrderAccordingToPlace(SortingOrderOf(area), "Default");
    }
}

template <class T> void SetComponentEnabled(engine::GameObject* object, bool on) {
    if (auto* component = object ? object->GetComponent<T>() : nullptr) {
        component->setEnabled(on);
    }
}
} // namespace

// Only wires the callbacks; none of the order's state is set before the checklist calls them.
CakeMakingScript::CakeMakingScript() {
    ChecklistOptions options;
    options.startGameDelay = 2.0f;
    options.freezeOnFirstFrame = true;
    options.panelByWorldPosition = true;
    options.row = kRow;
    options.tickDelay = 1.0f;
    options.nextDelay = 0.5f;
    options.firstFrame = [this] {
        // The cake step is already open here, but `stop` keeps touches out until CakeChoosen
        // clears it, so nothing can be picked before a cake has been chosen.
        stop = true;
        dragCake = true;
        dragIcing = placeRibbon = placeFlower = placeFigure = placeInBox = dragLid = tapAtm = dragMoney =
            false;
        DisableScript();
    };
    options.introEnd = [this] {
        // The catalogue wobbles: the first hint.
        SetAnimatorEnabled(catalogueObject.get(), true);
    };
    options.freePlayStart = [this] {
        ResetScriptToDefault();
    };
    options.next = [this] {
        return NextStep();
    };
    options.playOn = [this] {
        // The figure and lid steps finish with `stop` still set; this callback is what lets the
        // next touch in.
        stop = false;
    };
    options.completing = [this] {
        ResetScriptToDefault();
    };
    options.completed = [this] {
        ResetMe();
    };
    checklist.Bind(*this, std::move(options));
}

void CakeMakingScript::Awake() {
    instance = this;
}

void CakeMakingScript::Start() {
    checklist.Start();
}

// Clears the two flags that their own steps leave set: Decorate keeps placeFigure after the figure
// lands, and CloseBox keeps dragLid after the lid lands. Then it gives the hint for what follows,
// a wobbling cake or the cash machine's indicator.
float CakeMakingScript::NextStep() {
    if (placeFigure) {
        placeFigure = false;
        SetAnimatorEnabled(cakeTmp.get(), true);
    } else if (dragLid) {
        // TakeTouch tests the lid before the cash machine, so a tap on the machine gets through
        // only once this flag is down, although CloseBox has already set tapAtm.
        dragLid = false;
        ShowIndicator(true); // the cash machine
    }
    return 1.0f;
}

void CakeMakingScript::CakeChoosen() {
    stop = false;
}

// ------------------------------------------------------------ lock and unlock

engine::GameObject* CakeMakingScript::TrayArea() const {
    // The tray and box parts are found by child index, so reordering children in the scene breaks
    // the steps. The tray's child 0 is the area, and the area's own child 0 is the point where the
    // cake lands.
    return FirstChild(tray.get());
}

engine::GameObject* CakeMakingScript::BoxInside() const {
    return ChildAt(giftBox.get(), 3);
}

// The spot sits one level deeper than the box's inside: child 0 of the gift box's child 1.
engine::GameObject* CakeMakingScript::LidSpot() const {
    return FirstChild(ChildAt(giftBox.get(), 1));
}

// Locks the table for the guided order: the props can't be dragged by the general item mover, and
// TakeTouch alone decides what may be picked.
void CakeMakingScript::DisableScript() {
    SetComponentEnabled<PlacingObjectData>(TrayArea(), false);
    SetComponentEnabled<PlacingObjectData>(BoxInside(), false);
    SetComponentEnabled<ObjectGenerator>(atmObject.get(), false);
    for (const Props* props : {&icing, &ribbons, &flowers, &figures}) {
        SetAllDraggable(*props, false);
    }
    SetDraggable(lid.get(), false);
    for (const auto& cake : cakes) {
        SetDraggable(cake.get(), false);
        SetSpriteColor(cake.get(), engine::Color::White());
    }
}

// Undoes DisableScript for free play, except that the cakes on show stay undraggable in both
// states.
void CakeMakingScript::ResetScriptToDefault() {
    for (engine::GameObject* area : {TrayArea(), BoxInside()}) {
        SetColliderEnabled(area, false);
        SetComponentEnabled<PlacingObjectData>(area, true);
    }
    SetComponentEnabled<ObjectGenerator>(atmObject.get(), true);
    for (const Props* props : {&icing, &ribbons, &flowers, &figures}) {
        SetAllDraggable(*props, true);
    }
    SetDraggable(lid.get(), true);
    // Ends the catalogue's wobble, the hint that introEnd started.
    SetAnimatorEnabled(catalogueObject.get(), false);
    // PutCakeOnTray switched off the placing areas of the cake being decorated; they come back
    // here. Before a cake has reached the tray there is none to restore.
    if (cakeTmp) {
        SetPlacingAreasEnabled(*cakeTmp, true);
    }
    for (const auto& cake : cakes) {
        SetDraggable(cake.get(), false);
        SetSpriteColor(cake.get(), engine::Color::White());
    }
}

// ------------------------------------------------------------ hints and the item mover

void CakeMakingScript::ShowIndicator(bool shown) {
    // The list works as a queue: the front entry is the hint of the current step. It is shown when
    // a prop is picked, hidden when the prop is let go, and taken off by RemoveIndicator once the
    // step is done.
    if (!indicators.empty() && indicators.front()) {
        indicators.front()->SetActive(shown);
    }
}

void CakeMakingScript::RemoveIndicator() {
    if (indicators.empty()) {
        return;
    }
    // Hidden before it is erased, because afterwards ShowIndicator would act on the following
    // entry and this one would stay visible.
    ShowIndicator(false);
    indicators.erase(indicators.begin());
}

// Takes the carried object away from ItemMover, so that it and this script don't both move the
// same prop. The object is kept in itemTmp, from which EnableItemMover gives dragging back.
void CakeMakingScript::DisableItemMover() {
    engine::GameObject* carried = ItemMover::selectedItem.get();
    if (!carried) {
        return;
    }
    itemTmp = carried;
    ItemMover::selectedItem = nullptr;
    if (auto* item = carried->GetComponent<Interactable>()) {
        item->isAllowToDrag = false;
        item->InteractedWith();
    }
}

void CakeMakingScript::EnableItemMover() {
    // Only the permission to drag returns; ItemMover's selection stays empty until something is
    // picked again.
    SetDraggable(itemTmp.get(), true);
}

// ------------------------------------------------------------ touches

glm::vec3 CakeMakingScript::PointerInWorld() const {
    // The namespace is needed: a plain call would find this method itself, which takes no
    // argument.
    return game::PointerInWorld(world());
}

void CakeMakingScript::Update() {
    const engine::Input& input = world().input();
    // One branch runs per frame, press before release before hold, so a prop picked in this frame
    // starts to follow the pointer in a later one.
    if (input.mouseButtonDown()) {
        TouchBegin();
    } else if (input.mouseButtonUp()) {
        TouchEnd();
    } else if (input.mouseButtonHeld()) {
        TouchMoved();
    }
}

// Works the kind out again from the prop, since only the selected object is kept between frames,
// not the kind given to Pick.
CakeMakingScript::Kind CakeMakingScript::KindOf(const engine::GameObject& prop) const {
    if (Contains(cakes, prop)) {
        return Kind::Cake;
    }
    if (Contains(icing, prop)) {
        return Kind::Icing;
    }
    if (Contains(ribbons, prop)) {
        return Kind::Ribbon;
    }
    if (Contains(flowers, prop)) {
        return Kind::Flower;
    }
    if (Contains(figures, prop)) {
        return Kind::Figure;
    }
    // The lid and the note are recognised by object name, not by the `lid` and `money` handles.
    // Renaming them in the scene would make them Kind::None, and TouchMoved would no longer match
    // them with their targets.
    if (prop.name() == "lid (1)") {
        return Kind::Lid;
    }
    if (prop.name() == "dollar") {
        return Kind::Money;
    }
    return Kind::None;
}

void CakeMakingScript::TouchBegin() {
    // Taken before the `stop` test, so the location is that of the latest press even when the
    // press is ignored.
    location = PointerInWorld();
    if (stop) {
        return;
    }
    // A touch on the interface (the open cake book, a pop-up, a button) is not a touch on the room
    // under it.
    if (world().IsPointerOverInterface(world().input().pointerPosition())) {
        return;
    }
    // False means that no open step wanted the touch, and the hop is the fallback.
    if (!TakeTouch()) {
        AnswerTouch();
    }
}

bool CakeMakingScript::TakeTouch() {
    // An empty handle counts as not hit, so a prop missing from the scene is passed over.
    const auto inside = [this](const engine::Handle<engine::GameObject>& prop) {
        return prop && ColliderBounds(*prop).Contains(location);
    };
    const auto pickFirst = [&](const Props& props, Kind kind) {
        for (const auto& prop : props) {
            if (inside(prop)) {
                Pick(*prop, kind);
                return true;
            }
        }
        return false;
    };
    // The first open step takes the touch, whether it hits one of its props or not.
    if (dragCake && !cakes.empty()) {
        // Only the cake whose name was chosen in the catalogue can be picked; another cake returns
        // false and gets the hop. This step comes first because dragCake opens again for the box
        // while placeFigure may still be set.
        for (const auto& cake : cakes) {
            if (inside(cake) && cake->name() == GameManager::cakeChoosen) {
                Pick(*cake, Kind::Cake);
                return true;
            }
        }
        return false;
    }
    if (dragIcing) {
        return pickFirst(icing, Kind::Icing);
    }
    if (placeRibbon) {
        return pickFirst(ribbons, Kind::Ribbon);
    }
    if (placeFlower) {
        return pickFirst(flowers, Kind::Flower);
    }
    if (placeFigure) {
        return pickFirst(figures, Kind::Figure);
    }
    if (dragLid) {
        if (!inside(lid)) {
            return false;
        }
        Pick(*lid, Kind::Lid);
        return true;
    }
    if (tapAtm) {
        if (!inside(atmObject)) {
            return false;
        }
        AtmTap();
        return true;
    }
    if (dragMoney) {
        if (!inside(money)) {
            return false;
        }
        Pick(*money, Kind::Money);
        return true;
    }
    return false;
}

void CakeMakingScript::AnswerTouch() {
    // A prop of the order whose step is not open (a cake not chosen, a ribbon before the icing) still
    // answers the finger, with a tap and a little hop, so a child sees and hears it was touched.
    for (const Props* props : {&cakes, &icing, &ribbons, &flowers, &figures}) {
        // Only the first prop under the finger hops, in list order, even where several overlap.
        for (const auto& prop : *props) {
            if (prop && ColliderBounds(*prop).Contains(location)) {
                Hop(*prop);
                return;
            }
        }
    }
    if (lid && ColliderBounds(*lid).Contains(location)) {
        Hop(*lid);
    }
}

void CakeMakingScript::Hop(engine::GameObject& prop) {
    PlaySoundEffect(checklist.tappingSound);
    auto& tweens = world().service<engine::Tweens>();
    // A hop still going ends first, so the prop always comes back to its own size.
    tweens.Complete(prop);
    const glm::vec3 size = prop.transform().localScale();
    engine::Handle<CakeMakingScript> self(this);
    engine::Handle<engine::GameObject> held(&prop);
    // Up to 112% and back, a tenth of a second each way: a scale of 0.5 goes to 0.56 and returns
    // to 0.5. The size is captured before the tween starts, so the way back ends exactly there,
    // and the handles are tested because script or prop may be gone by then.
    tweens.Scale(prop, size * 1.12f, kHop).OnComplete([self, held, size] {
        if (self && held) {
            self->world().service<engine::Tweens>().Scale(*held, size, kHop);
        }
    });
}

void CakeMakingScript::Pick(engine::GameObject& prop, Kind kind) {
    // Stays set until TouchEnd lets the prop go or the step's landing clears it, so a second press
    // can't pick another prop meanwhile.
    stop = true;
    selectedItem = &prop;
    CameraController::stop = true;
    DisableItemMover();
    PlaySoundEffect(checklist.tappingSound);
    offset = prop.transform().position() - location;
    ShowIndicator(true); // where it goes
    // "Drag_Layer" lies in front of the room and the characters, so the carried prop isn't hidden
    // behind them.
    PutSpritesOnLayer(prop, "Drag_Layer");
    switch (kind) {
    case Kind::Cake:
        prop.SetParent(nullptr, true);
        // The cake wobbles only in the box step, so only then is there an animation to stop; on
        // the way to the tray there is none.
        if (placeInBox) {
            SetAnimatorEnabled(&prop, false);
            prop.transform().setRotation(kNoRotation);
        }
        break;
    case Kind::Icing:
        // The whole list comes to rest, not just the picked prop, since the hint to choose one has
        // served. TouchEnd starts the list again if the prop is dropped short.
        SetAllAnimators(icing, false);
        break;
    case Kind::Ribbon:
        SetAllAnimators(ribbons, false);
        break;
    case Kind::Flower:
        SetAllAnimators(flowers, false);
        break;
    case Kind::Figure:
        SetAllAnimators(figures, false);
        break;
    case Kind::Lid:
    case Kind::Money:
        SetAnimatorEnabled(&prop, false);
        prop.transform().setRotation(kNoRotation);
        break;
    case Kind::None:
        break;
    }
}

void CakeMakingScript::AtmTap() {
    PlaySoundEffect(atmSound);
    // Cleared at once, so a second tap while the note is still coming out doesn't start the drop
    // again.
    tapAtm = false;
    RemoveIndicator();
    if (!money) {
        return;
    }
    // The note slides straight down: from a height of 6 it comes to rest at 2, with z set to 0.
    const glm::vec3 at = money->transform().position();
    engine::Handle<CakeMakingScript> self(this);
    world()
        .service<engine::Tweens>()
        .Move(*money, {at.x, at.y - kNoteDrop, 0.0f}, GameManager::gameSpeed + 0.5f)
        .OnComplete([self] {
            if (!self || !self->money) {
                return;
            }
            SetAnimatorEnabled(self->money.get(), true);
            if (auto* sprite = self->money->GetComponent<engine::SpriteRenderer>()) {
                sprite->maskInteraction = engine::SpriteMaskInteraction::None;
            }
            // Set only when the note has come to rest, so it can't be grabbed while it is still
            // moving.
            self->dragMoney = true;
        });
}

void CakeMakingScript::Take() {
    // The prop leaves the hand before its landing tween starts. TouchMoved and TouchEnd then find
    // nothing selected, so they neither pull it back to the finger nor treat the release as a
    // drop.
    selectedItem.reset();
    RemoveIndicator();
}

void CakeMakingScript::TouchMoved() {
    engine::GameObject* prop = selectedItem.get();
    if (!prop) {
        return;
    }
    // The view holds still while a prop is carried: the item mover's delayed drop of a touch just
    // before may have let the camera go meanwhile.
    CameraController::stop = true;
    // The prop's origin follows the finger.
    prop->transform().setPosition(PointerInWorld());
    const glm::vec3 at = prop->transform().position();
    // The overlap test runs only when the prop has moved since the last one; a finger at rest
    // costs nothing more.
    if (at == lastPosition) {
        return;
    }
    const Kind kind = KindOf(*prop);
    engine::GameObject* spot = nullptr;
    switch (kind) {
    case Kind::Cake:
        // The same cake has two targets: the tray at first, then the box once Decorate has set
        // placeInBox.
        if (placeInBox) {
            if (BoxInside() && Overlaps(*prop, *BoxInside())) {
                Take();
                PackCake(*prop);
            }
        } else if (TrayArea() && Overlaps(*prop, *TrayArea())) {
            Take();
            PutCakeOnTray(*prop);
        }
        break;
    case Kind::Ribbon:
    case Kind::Flower:
    case Kind::Figure:
        // These child numbers of the cake must match those in Decorate: 0 for the figure, 2 for
        // the ribbon, 3 for the flower. Child 1 is the icing layer.
        spot = ChildAt(cakeTmp.get(), kind == Kind::Ribbon ? 2 : kind == Kind::Flower ? 3 : 0);
        if (spot && Overlaps(*prop, *spot)) {
            Take();
            Decorate(*prop, kind);
        }
        break;
    case Kind::Lid:
        if (LidSpot() && Overlaps(*prop, *LidSpot())) {
            Take();
            CloseBox(*prop);
        }
        break;
    case Kind::Money:
        if (cashRegister && Overlaps(*prop, *cashRegister)) {
            Take();
            Pay(*prop);
        }
        break;
    case Kind::Icing: // the cake's icing layer answers the bag
    case Kind::None:
        break;
    }
    lastPosition = at;
}

void CakeMakingScript::TouchEnd() {
    engine::GameObject* prop = selectedItem.get();
    // Nothing is selected when the touch hit no prop, or when the prop has already reached its
    // target and Take let go of it. In the second case the landing tween looks after `stop`, so it
    // must not be cleared here.
    if (!prop) {
        return;
    }
    // Released away from its target: it settles by its own drop, and its kind wobbles again.
    EnableItemMover();
    ShowIndicator(false);
    PutSpritesOnLayer(*prop, "Default_Layer");
    CameraController::stop = false;
    // The open step tells which list was at rest. dragCake is tested first, as in TakeTouch,
    // because placeFigure may still be set while the cake goes to the box.
    if (!dragCake) {
        if (dragIcing) {
            SetAllAnimators(icing, true);
        } else if (placeRibbon) {
            SetAllAnimators(ribbons, true);
        } else if (placeFlower) {
            SetAllAnimators(flowers, true);
        } else if (placeFigure) {
            SetAllAnimators(figures, true);
        } else {
            // What remains is the lid or the note, each a single prop that wobbles on its own.
            SetAnimatorEnabled(prop, true);
        }
    } else if (placeInBox) {
        SetAnimatorEnabled(prop, true);
    }
    if (auto* item = prop->GetComponent<Interactable>()) {
        item->InteractedWith();
    }
    if (SoundManager::instance) {
        SoundManager::instance->StopLoop();
    }
    selectedItem.reset();
    stop = false;
}

// ------------------------------------------------------------ the order's steps

void CakeMakingScript::Celebrate(engine::GameObject& at) {
    checklist.TaskComplete(&at);
}

// Lands the cake in two moves, first to one unit above the tray's point and then down onto it: for
// a point at height -2, to -1 and then -2. The next step opens only when the second move ends.
void CakeMakingScript::PutCakeOnTray(engine::GameObject& cake) {
    engine::GameObject* area = TrayArea();
    engine::GameObject* point = FirstChild(area);
    if (!point) {
        return;
    }
    const glm::vec3 p = point->transform().position();
    engine::Handle<CakeMakingScript> self(this);
    engine::Handle<engine::GameObject> held(&cake);
    auto& tweens = world().service<engine::Tweens>();
    tweens.Move(cake, {p.x, p.y + 1.0f, 0.0f}, GameManager::gameSpeed).OnComplete([self, held, p] {
        if (!self || !held) {
            return;
        }
        self->world()
            .service<engine::Tweens>()
            .Move(*held, {p.x, p.y, 0.0f}, GameManager::gameSpeed)
            .OnComplete([self, held] {
                if (!self || !held) {
                    return;
                }
                engine::GameObject* area = self->TrayArea();
                engine::GameObject* point = FirstChild(area);
                engine::GameObject& cake = *held;
                cake.SetParent(point, true);
                self->world().service<engine::Tweens>().Scale(cake, 1.0f, GameManager::gameSpeed);
                SortOnto(cake, area);
                // Has to go down for the icing step to be reached, because TakeTouch tests the
                // cake first.
                self->dragCake = false;
                self->Celebrate(cake);
                SetAllAnimators(self->icing, true);
                // Child 1 is the icing layer; with its collider on it can answer the bag.
                SetColliderEnabled(ChildAt(&cake, 1), true);
                // From here on this is the cake that Decorate and TouchMoved look for spots on,
                // and that NextStep sets wobbling.
                self->cakeTmp = &cake;
                SetPlacingAreasEnabled(cake, false);
                self->dragIcing = true;
                CameraController::stop = false;
                self->stop = false;
            });
    });
}

// Ends the icing step from outside: no method of this script calls it, it is reached as a
// registered op. TouchMoved therefore has no target test for the bag.
void CakeMakingScript::IcingDone() {
    RemoveIndicator();
    dragIcing = false;
    placeRibbon = true;
    // The bag is usually still in the hand when the icing is done. Dropping it from the selection
    // makes the coming release a no-op, so TouchEnd doesn't treat it as a failed drop.
    if (engine::GameObject* bag = selectedItem.get(); bag && Contains(icing, *bag)) {
        selectedItem.reset();
        if (auto* item = bag->GetComponent<Interactable>()) {
            item->InteractedWith();
        }
    }
    SetAllAnimators(ribbons, true);
    stop = false;
}

// Moves the decoration straight to the first child of its spot, then parents it there so that it
// travels with the cake into the box.
void CakeMakingScript::Decorate(engine::GameObject& prop, Kind kind) {
    engine::GameObject* spot = ChildAt(cakeTmp.get(), kind == Kind::Ribbon   ? 2
                                                      : kind == Kind::Flower ? 3
                                                                             : 0);
    engine::GameObject* point = FirstChild(spot);
    if (!point) {
        return;
    }
    engine::Handle<CakeMakingScript> self(this);
    engine::Handle<engine::GameObject> held(&prop);
    engine::Handle<engine::GameObject> spotHeld(spot);
    engine::Handle<engine::GameObject> pointHeld(point);
    world()
        .service<engine::Tweens>()
        .Move(prop, point->transform().position(), GameManager::gameSpeed)
        .OnComplete([self, held, spotHeld, pointHeld, kind] {
            // The spot isn't tested, because SortOnto accepts a missing area and uses order 0; the
            // point is needed as the new parent.
            if (!self || !held || !pointHeld) {
                return;
            }
            engine::GameObject& item = *held;
            item.SetParent(pointHeld.get(), true);
            self->world().service<engine::Tweens>().Scale(item, 1.0f, GameManager::gameSpeed);
            SortOnto(item, spotHeld.get());
            self->Celebrate(item);
            if (kind == Kind::Ribbon) {
                self->placeRibbon = false;
                self->placeFlower = true;
                SetAllAnimators(self->flowers, true);
                CameraController::stop = false;
                self->stop = false;
            } else if (kind == Kind::Flower) {
                self->placeFlower = false;
                self->placeFigure = true;
                SetAllAnimators(self->figures, true);
                CameraController::stop = false;
                self->stop = false;
            } else {
                // The decorated cake is the next to move, into the box; `stop` holds until the tick.
                self->dragCake = true;
                self->placeInBox = true;
                self->ShowNextIndicator();
                CameraController::stop = false;
            }
        });
}

// Shared landing for the box steps: above the parent first, then down. With the parent at height 2
// the prop goes to 3 and then to 2. Unlike on the tray, the prop gets its parent and sorting order
// before it moves.
void CakeMakingScript::DropInto(engine::GameObject& prop, engine::GameObject& parent,
                                engine::GameObject* area, std::function<void(engine::GameObject&)> arrived) {
    prop.SetParent(&parent, true);
    SortOnto(prop, area);
    const glm::vec3 p = parent.transform().position();
    engine::Handle<CakeMakingScript> self(this);
    engine::Handle<engine::GameObject> held(&prop);
    world()
        .service<engine::Tweens>()
        .Move(prop, {p.x, p.y + 1.0f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self, held, p, arrived = std::move(arrived)] {
            if (!self || !held) {
                return;
            }
            auto& tweens = self->world().service<engine::Tweens>();
            tweens.Scale(*held, 1.0f, GameManager::gameSpeed);
            tweens.Move(*held, p, GameManager::gameSpeed).OnComplete([self, held, arrived] {
                // `arrived` runs only while the script still exists. PackCake and CloseBox rely on
                // this, since their callbacks capture a plain `this`.
                if (self && held) {
                    arrived(*held);
                }
            });
        });
}

void CakeMakingScript::PackCake(engine::GameObject& cake) {
    engine::GameObject* inside = BoxInside();
    engine::GameObject* point = FirstChild(inside);
    if (!point) {
        return;
    }
    DropInto(cake, *point, inside, [this](engine::GameObject& packed) {
        Celebrate(packed);
        // Both flags go down together: dragCake would otherwise keep TakeTouch from reaching the
        // lid, and placeInBox would still send a cake to the box.
        placeInBox = false;
        dragCake = false;
        dragLid = true;
        SetAnimatorEnabled(lid.get(), true);
        CameraController::stop = false;
        stop = false;
    });
}

void CakeMakingScript::CloseBox(engine::GameObject& lidObject) {
    engine::GameObject* spot = LidSpot();
    if (!spot) {
        return;
    }
    // The spot serves as both parent and sorting area, whereas the cake is sorted by the box's
    // inside and parented to a point within it.
    DropInto(lidObject, *spot, spot, [this](engine::GameObject& closed) {
        if (ribbon) {
            ribbon->SetActive(true);
        }
        Celebrate(closed);
        // Opens the cash machine, but `stop` stays set: the checklist's playOn callback lets
        // touches in again, and NextStep takes the lid's flag down.
        tapAtm = true;
        ShowNextIndicator();
        CameraController::stop = false;
    });
}

void CakeMakingScript::Pay(engine::GameObject& note) {
    dragMoney = false;
    // The register must exist here; TouchMoved has tested it before calling.
    const glm::vec3 slot = cashRegister->transform().position();
    engine::Handle<CakeMakingScript> self(this);
    engine::Handle<engine::GameObject> held(&note);
    world()
        .service<engine::Tweens>()
        .Move(note, {slot.x, slot.y + 0.5f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self, held, slot] {
            if (!self || !held) {
                return;
            }
            // From here on drawn behind the register's front, so it drops into the slot.
            for (engine::SpriteRenderer* sprite :
                 held->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
                sprite->sortingLayerName = "Default_Layer";
            }
            // The note falls one unit in all, from half above the register to half below: for a
            // register at height 1, from 1.5 to 0.5.
            self->world()
                .service<engine::Tweens>()
                .Move(*held, {slot.x, slot.y - 0.5f, 0.0f}, GameManager::gameSpeed)
                .OnComplete([self, held] {
                    if (!self || !held) {
                        return;
                    }
                    PlaySoundEffect(self->cashSound);
                    held->SetActive(false);
                    if (self->cashRegister) {
                        // The celebration is placed on the register, because the note has just
                        // been hidden.
                        self->Celebrate(*self->cashRegister);
                    }
                    self->ShowNextIndicator();
                });
        });
}

// ------------------------------------------------------------ clearing the table

void CakeMakingScript::ResetMe() {
    if (!giftBox) {
        ClearTable();
        return;
    }
    engine::Handle<CakeMakingScript> self(this);
    // The box shrinks to nothing, the table is cleared while it can't be seen, and then it grows
    // back to full size. The catalogue appears last, so a new order can't begin on a half-cleared
    // table.
    world().service<engine::Tweens>().Scale(*giftBox, 0.0f, GameManager::gameSpeed).OnComplete([self] {
        if (!self || !self->giftBox) {
            return;
        }
        self->ClearTable();
        self->world()
            .service<engine::Tweens>()
            .Scale(*self->giftBox, 1.0f, GameManager::gameSpeed)
            .OnComplete([self] {
                if (self && self->catalogueObject) {
                    self->catalogueObject->SetActive(true);
                }
            });
    });
}

void CakeMakingScript::ClearTable() {
    // Everything is gathered first: sending an item home takes it out from under its group.
    std::vector<engine::Handle<Interactable>> items;
    for (const auto& group : itemsToReset) {
        if (!group) {
            continue;
        }
        for (Interactable* item : group->GetComponentsInChildren<Interactable>(true)) {
            items.emplace_back(item);
        }
    }
    for (const auto& item : items) {
        // Handles rather than pointers are kept, and each is tested, because resetting one item
        // may affect others in the list.
        if (item) {
            item->ResetMe();
        }
    }
    if (ribbon) {
        ribbon->SetActive(false);
    }
    for (const auto& cake : cakes) {
        if (!cake) {
            continue;
        }
        SetDraggable(cake.get(), false);
        SetSpriteColor(cake.get(), engine::Color::White());
        // Only the chosen cake was iced, so only its icing layer, child 1, is made fully
        // transparent again. This reads the name of the finished order, so it has to run before
        // another cake is chosen.
        if (cake->name() == GameManager::cakeChoosen) {
            SetSpriteColor(ChildAt(cake.get(), 1), {1.0f, 1.0f, 1.0f, 0.0f});
        }
    }
}

namespace {
// The registration happens as a side effect of initialising this constant; its value isn't read
// here. The strings are the names by which fields and ops are looked up, so renaming a member in
// C++ need not change them.
const bool registered =
    engine::RegisterType<CakeMakingScript, engine::Behaviour>("CakeMakingScript", [](auto& t) {
        t.field("tray", &CakeMakingScript::tray);
        t.field("cakes", &CakeMakingScript::cakes);
        t.field("icing", &CakeMakingScript::icing);
        t.field("ribbons", &CakeMakingScript::ribbons);
        t.field("flowers", &CakeMakingScript::flowers);
        t.field("figures", &CakeMakingScript::figures);
        t.field("giftBox", &CakeMakingScript::giftBox);
        t.field("lid", &CakeMakingScript::lid);
        t.field("ribbon", &CakeMakingScript::ribbon);
        t.field("atmObject", &CakeMakingScript::atmObject);
        t.field("money", &CakeMakingScript::money);
        t.field("cashRegister", &CakeMakingScript::cashRegister);
        t.field("itemsToReset", &CakeMakingScript::itemsToReset);
        t.field("indicators", &CakeMakingScript::indicators);
        t.field("catalogueObject", &CakeMakingScript::catalogueObject);
        t.field("atmSound", &CakeMakingScript::atmSound);
        t.field("cashSound", &CakeMakingScript::cashSound);
        t.field("selectedItem", &CakeMakingScript::selectedItem);
        t.field("cakeTmp", &CakeMakingScript::cakeTmp);
        t.field("itemTmp", &CakeMakingScript::itemTmp);
        t.field("location", &CakeMakingScript::location);
        t.field("lastPosition", &CakeMakingScript::lastPosition);
        t.field("offset", &CakeMakingScript::offset);
        t.field("curScreenPoint", &CakeMakingScript::curScreenPoint);
        t.field("previousPosition", &CakeMakingScript::previousPosition);
        t.field("dragCake", &CakeMakingScript::dragCake);
        t.field("dragIcing", &CakeMakingScript::dragIcing);
        t.field("placeRibbon", &CakeMakingScript::placeRibbon);
        t.field("placeFlower", &CakeMakingScript::placeFlower);
        t.field("placeFigure", &CakeMakingScript::placeFigure);
        t.field("placeInBox", &CakeMakingScript::placeInBox);
        t.field("dragLid", &CakeMakingScript::dragLid);
        t.field("tapAtm", &CakeMakingScript::tapAtm);
        t.field("dragMoney", &CakeMakingScript::dragMoney);
        t.field("stop", &CakeMakingScript::stop);
        RegisterChecklist(t, &CakeMakingScript::checklist, CakeMakingScript::kRow);
        t.op("IcingDone", &CakeMakingScript::IcingDone);
        t.op("CakeChoosen", &CakeMakingScript::CakeChoosen);
        t.op("ResetMe", &CakeMakingScript::ResetMe);
        t.op("DisableScript", &CakeMakingScript::DisableScript);
        t.op("ResetScriptToDefault", &CakeMakingScript::ResetScriptToDefault);
        t.op("RemoveIndicator", &CakeMakingScript::RemoveIndicator);
        t.op("DisableItemMover", &CakeMakingScript::DisableItemMover);
        t.op("EnableItemMover", &CakeMakingScript::EnableItemMover);
    });
} // namespace

} // namespace game

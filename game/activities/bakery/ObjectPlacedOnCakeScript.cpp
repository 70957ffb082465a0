/*
 * Turns what happens on one cake spot into step flags on the parent cake's CheckCake. A placement
 * event sets one of three flags and the matching step, locks the item and runs the cake's check.
 * Update works the other way round: with a flag set, it waits until the spot's first child is
 * empty, then clears flag and step and runs the check again. The flags are what joins the two
 * halves, so Update returns at once while none is set.
 */
#include "game/activities/bakery/ObjectPlacedOnCakeScript.h"

#include "engine/core/Reflection.h"
#include "game/activities/bakery/BakerySteps.h"
#include "game/activities/bakery/CheckCake.h"
#include "game/activities/shop/ShopItems.h"

namespace game {

namespace {
constexpr int kFigureStep = 0;
constexpr int kRibbonStep = 2;
constexpr int kFlowerStep = 3;
} // namespace

void ObjectPlacedOnCakeScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnPlaced(point); });
}

void ObjectPlacedOnCakeScript::OnDisable() {
    placed_.Unsubscribe();
}

void ObjectPlacedOnCakeScript::Check() {
    engine::GameObject* cake = gameObject().parent();
    if (auto* check = cake ? cake->GetComponent<CheckCake>() : nullptr) {
        check->CheckCakeProcess();
    }
}

void ObjectPlacedOnCakeScript::OnPlaced(engine::GameObject* point) {
    // Guided play leaves the event alone: no flag, no step and no lock come from here.
    if (BakeryIsGuided(world())) {
        return;
    }
    engine::GameObject* item = PlacedItem(point);
    if (!item) {
        return;
    }
    engine::GameObject* cake = gameObject().parent();
    CheckCake* check = cake ? cake->GetComponent<CheckCake>() : nullptr;
    const std::string& tag = item->tag();
    if (tag == "figure") {
        figurePlaced = true;
        if (check) {
            check->SetStep(kFigureStep, true);
        }
    } else if (tag == "ribbon") {
        ribbonPlaced = true;
        if (check) {
            check->SetStep(kRibbonStep, true);
        }
    } else if (tag == "flower") {
        flowerPlaced = true;
        if (check) {
            check->SetStep(kFlowerStep, true);
        }
    }
    // An item with another tag sets no step, yet it is locked and the cake checked all the same.
    SetDraggable(item, false);
    Check();
}

void ObjectPlacedOnCakeScript::Update() {
    // One flag is handled per frame, figure before ribbon before flower. If two were set over an
    // empty point, the second would be cleared a frame later.
    bool* placed = figurePlaced   ? &figurePlaced
                   : ribbonPlaced ? &ribbonPlaced
                   : flowerPlaced ? &flowerPlaced
                                  : nullptr;
    if (!placed) {
        return;
    }
    engine::GameObject* point = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
    // A child under the point means the decoration is still there, so the step stands.
    if (!point || point->childCount() > 0) {
        return;
    }
    // The decoration has gone home.
    const int step = placed == &figurePlaced   ? kFigureStep
                     : placed == &ribbonPlaced ? kRibbonStep
                                               : kFlowerStep;
    *placed = false;
    engine::GameObject* cake = gameObject().parent();
    if (auto* check = cake ? cake->GetComponent<CheckCake>() : nullptr) {
        check->SetStep(step, false);
    }
    Check();
}

namespace {
const bool registered = engine::RegisterType<ObjectPlacedOnCakeScript, engine::Behaviour>(
    "ObjectPlacedOnCakeScript", [](auto& t) {
        t.field("figurePlaced", &ObjectPlacedOnCakeScript::figurePlaced);
        t.field("ribbonPlaced", &ObjectPlacedOnCakeScript::ribbonPlaced);
        t.field("flowerPlaced", &ObjectPlacedOnCakeScript::flowerPlaced);
    });
} // namespace

} // namespace game

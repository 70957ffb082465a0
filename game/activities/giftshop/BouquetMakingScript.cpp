/*
 * Follows the wrapper on the work table and decides when the bouquet is made. OnPlaced remembers
 * the wrapper in tmp, Update notices when it has left, and the slots call CheckForBouquet after
 * setting the shared flags. The finished bouquet is reported to GiftScript, and the register opens
 * here if the packed gift was already done.
 */
#include "game/activities/giftshop/BouquetMakingScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/activities/giftshop/GiftScript.h"
#include "game/activities/giftshop/IndicatorHandler3.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/PlacingObjectData.h"

namespace game {

void OpenRegister(engine::GameObject* cashRegister) {
    if (!cashRegister) {
        return;
    }
    if (auto* hint = cashRegister->GetComponent<IndicatorHandler3>()) {
        hint->setEnabled(true);
    }
    SetColliderEnabled(cashRegister, true);
}

void BouquetMakingScript::Start() {
    // These two refer to the shared state rather than to this object, so values from an earlier
    // visit would still count if they were not cleared here.
    ribbonAttached = false;
    flowerAttached = false;
    taskComplete = false;
}

void BouquetMakingScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* p) { OnPlaced(p); });
}

void BouquetMakingScript::OnDisable() {
    placed_.Unsubscribe();
}

engine::GameObject* BouquetMakingScript::point() const {
    const auto* area = GetComponent<PlacingObjectData>();
    return area && !area->arrayOfPoints.empty() ? area->arrayOfPoints.front().get() : nullptr;
}

void BouquetMakingScript::SetSlotsEnabled(engine::GameObject& wrapper, bool enabled) {
    for (PlacingObjectData* slot : wrapper.GetComponentsInChildren<PlacingObjectData>(true)) {
        if (auto* collider = slot->GetComponent<engine::Collider2D>()) {
            collider->setEnabled(enabled);
        }
    }
}

void BouquetMakingScript::OnPlaced(engine::GameObject* at) {
    engine::GameObject* wrapper = PlacedItem(at);
    if (!wrapper) {
        return;
    }
    // Once the bouquet is made during the activity, neither branch runs: a wrapper put back is
    // remembered in tmp, but it stays draggable and its slots are left as they are.
    if (!GiftScript::IsGuided(world())) {
        SetSlotsEnabled(*wrapper, true);
    } else if (!taskComplete) {
        // Held on the table until the bouquet is made.
        SetDraggable(wrapper, false);
        SetSlotsEnabled(*wrapper, true);
    }
    tmp = wrapper;
}

void BouquetMakingScript::Update() {
    engine::GameObject* p = point();
    // An empty point with tmp still set means the wrapper was taken off. Resetting tmp makes the
    // closing happen once per removal instead of in each frame.
    if (tmp && (!p || p->childCount() == 0)) {
        SetSlotsEnabled(*tmp, false);
        tmp.reset();
    }
}

void BouquetMakingScript::CheckForBouquet() {
    // Each filled slot calls this, so the first of the two items stops here, and taskComplete
    // keeps a made bouquet from being reported twice.
    if (taskComplete || !ribbonAttached || !flowerAttached) {
        return;
    }
    GiftScript* controller = GiftScript::instance.get();
    if (controller) {
        controller->TaskCompleted(tmp.get());
        controller->ShowNextIndicator(taskNumber);
    }
    // The finished bouquet may be carried away.
    SetDraggable(tmp.get(), true);
    taskComplete = true;
    // The lid's sequence in BoxLidGiftScript makes the same test after its own tick, so the
    // bouquet and the gift can be finished in either order.
    if (controller && controller->BouquetAndGiftDone()) {
        if (indicator) {
            indicator->SetActive(true);
        }
        OpenRegister(cashRegister.get());
    }
}

namespace {
const bool registered =
    engine::RegisterType<BouquetMakingScript, engine::Behaviour>("BouquetMakingScript", [](auto& t) {
        t.field("taskNumber", &BouquetMakingScript::taskNumber);
        t.field("indicator", &BouquetMakingScript::indicator);
        t.field("cashRegister", &BouquetMakingScript::cashRegister);
        t.field("tmp", &BouquetMakingScript::tmp);
        t.field("taskComplete", &BouquetMakingScript::taskComplete);
        t.op("CheckForBouquet", &BouquetMakingScript::CheckForBouquet);
    });
} // namespace

} // namespace game

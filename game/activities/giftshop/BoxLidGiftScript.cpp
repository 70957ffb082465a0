/*
 * Reacts to the lid landing on the gift box. OnPlaced locks the contents and shows the bow in both
 * modes; free play then opens the register directly, while the activity marks the step done on
 * GiftScript and leaves the celebration, the tick and the register to the timed sequence Closed.
 */
#include "game/activities/giftshop/BoxLidGiftScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/activities/giftshop/BouquetMakingScript.h"
#include "game/activities/giftshop/GiftHints.h"
#include "game/activities/giftshop/GiftScript.h"
#include "game/activities/giftshop/IndicatorHandler1.h"
#include "game/activities/giftshop/IndicatorHandler3.h"
#include "game/activities/shop/ShopItems.h"

namespace game {

void BoxLidGiftScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnPlaced(point); });
}

void BoxLidGiftScript::OnDisable() {
    placed_.Unsubscribe();
}

void BoxLidGiftScript::OnPlaced(engine::GameObject* point) {
    engine::GameObject* lid = PlacedItem(point);
    if (!GiftScript::IsGuided(world())) {
        LockBoxContents(boxObject.get(), lid);
        if (ribbon) {
            ribbon->SetActive(true);
        }
        OpenRegister(cashRegister.get());
        return;
    }
    GiftScript* controller = GiftScript::instance.get();
    // The placed event can come again for the same lid, as ItemPlacingScriptForGift replays it, so
    // a step already done must not start a second celebration and tick.
    if (!controller || controller->taskCompleteForLid) {
        return;
    }
    controller->taskCompleteForLid = true;
    // The pointer was shown by the press on the lid; the step is finished now, so it is put away
    // here without relying on the release.
    if (IndicatorHandler1::instance) {
        HideHint(IndicatorHandler1::instance->indicator.get());
    }
    LockBoxContents(boxObject.get(), lid);
    if (ribbon) {
        ribbon->SetActive(true);
    }
    controller->TaskComplete(lid);
    StartSequence(Closed());
}

// Counted from the lid's arrival, the box is celebrated at 1 s, the row ticked at 2 s, the hint
// handler enabled at 3 s, and the pointer and collider switched on at 5 s.
engine::Sequence BoxLidGiftScript::Closed() {
    co_await engine::Wait{1.0f};
    if (GiftScript* controller = GiftScript::instance.get()) {
        controller->TaskCompleted(boxObject.get());
    }
    co_await engine::Wait{1.0f};
    // The controller is looked up afresh after each wait, because it may have gone while the
    // sequence was suspended.
    if (GiftScript* controller = GiftScript::instance.get()) {
        controller->ShowNextIndicator(1);
    }
    co_await engine::Wait{1.0f};
    GiftScript* controller = GiftScript::instance.get();
    // With the bouquet still open the sequence ends here, and BouquetMakingScript::CheckForBouquet
    // opens the register later.
    if (!controller || !controller->BouquetAndGiftDone()) {
        co_return;
    }
    if (cashRegister) {
        if (auto* hint = cashRegister->GetComponent<IndicatorHandler3>()) {
            hint->setEnabled(true);
        }
    }
    co_await engine::Wait{2.0f};
    if (indicator) {
        indicator->SetActive(true);
    }
    SetColliderEnabled(cashRegister.get(), true);
}

namespace {
const bool registered =
    engine::RegisterType<BoxLidGiftScript, engine::Behaviour>("BoxLidGiftScript", [](auto& t) {
        t.field("boxObject", &BoxLidGiftScript::boxObject);
        t.field("ribbon", &BoxLidGiftScript::ribbon);
        t.field("cashRegister", &BoxLidGiftScript::cashRegister);
        t.field("indicator", &BoxLidGiftScript::indicator);
    });
} // namespace

} // namespace game

/*
 * Ties the shared checklist to the gift shop and clears the table after paying. The constructor
 * binds the options and the room's two steps, Awake publishes the instance that the shop's other
 * scripts reach the controller through, and Start sets the checklist going. ResetMe runs as the
 * checklist's completed step or by its registered name.
 */
#include "game/activities/giftshop/GiftScript.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/ProjectSettings.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/activities/checklist/ChecklistRegistration.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/Interactable.h"
#include "game/state/GameManager.h"

namespace game {

engine::Handle<GiftScript> GiftScript::instance;

GiftScript::GiftScript() {
    ChecklistOptions options;
    options.startGameDelay = 2.0f;
    options.freezeOnFirstFrame = false; // the shop is open while the list is introduced
    options.row = kRow;
    options.tickDelay = 1.0f;
    options.nextDelay = 1.0f;
    // Free play has no tasks to lead up to paying, so the register's collider is opened as soon as
    // the game starts.
    options.freePlayStart = [this] {
        SetColliderEnabled(cashRegister.get(), true);
    };
    options.completed = [this] {
        ResetMe();
    };
    // Bound in the constructor, so the options are in place before Start hands over to the
    // checklist.
    checklist.Bind(*this, std::move(options));
}

void GiftScript::Awake() {
    instance = this;
}

void GiftScript::Start() {
    checklist.Start();
}

bool GiftScript::IsGuided(engine::World& world) {
    return ActivityKeyValue(world, scenes::kGift) == 0;
}

bool GiftScript::BouquetAndGiftDone() const {
    return checklist.IsTaskDone(0) && checklist.IsTaskDone(1);
}

// Runs as a chain: shrink to 0, put the items back, grow to 1, open the inner area. The items
// therefore move while the box is at scale 0. Without a box there is nothing to animate and the
// items are reset at once.
void GiftScript::ResetMe() {
    if (!giftBox) {
        ResetItems();
        return;
    }
    // The callbacks run after this call has returned, when the controller or the box may be gone,
    // so they hold a handle and test it instead of capturing this.
    engine::Handle<GiftScript> self(this);
    world().service<engine::Tweens>().Scale(*giftBox, 0.0f, GameManager::gameSpeed).OnComplete([self] {
        if (!self || !self->giftBox) {
            return;
        }
        self->ResetItems();
        self->world()
            .service<engine::Tweens>()
            .Scale(*self->giftBox, 1.0f, GameManager::gameSpeed)
            .OnComplete([self] {
                // The inner area is child 3, so the box needs at least four children before it can
                // be asked for.
                if (self && self->giftBox && self->giftBox->childCount() > 3) {
                    // The box takes a gift again.
                    SetColliderEnabled(self->giftBox->child(3), true);
                }
            });
    });
}

void GiftScript::ResetItems() {
    for (const auto& group : itemsToReset) {
        if (!group) {
            continue;
        }
        for (Interactable* item : group->GetComponentsInChildren<Interactable>(true)) {
            item->ResetMe();
        }
    }
    // The bow belongs to a closed box; BoxLidGiftScript shows it again when the next lid arrives.
    if (ribbon) {
        ribbon->SetActive(false);
    }
}

namespace {
const bool registered = engine::RegisterType<GiftScript, engine::Behaviour>("GiftScript", [](auto& t) {
    t.field("giftBox", &GiftScript::giftBox);
    t.field("ribbon", &GiftScript::ribbon);
    t.field("itemsToReset", &GiftScript::itemsToReset);
    t.field("cashRegister", &GiftScript::cashRegister);
    t.field("taskCompleteForGift", &GiftScript::taskCompleteForGift);
    t.field("taskCompleteForGiftPutting", &GiftScript::taskCompleteForGiftPutting);
    t.field("taskCompleteForLid", &GiftScript::taskCompleteForLid);
    RegisterChecklist(t, &GiftScript::checklist, GiftScript::kRow);
    t.op("TaskComplete", &GiftScript::checklist, &ActivityChecklist::TaskComplete);
    t.op("TaskCompleted", &GiftScript::checklist, &ActivityChecklist::TaskCompleted);
    t.op("ResetMe", &GiftScript::ResetMe);
});
} // namespace

} // namespace game

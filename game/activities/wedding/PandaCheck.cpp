/*
 * Waits for an item to be placed, checks it and reports the panda's row to the wedding's
 * controller. The flag is shared by all areas, so a success on one stops the others from
 * reporting.
 */
#include "game/activities/wedding/PandaCheck.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/activities/shop/ShopItems.h"
#include "game/activities/wedding/WeddingScript.h"

namespace game {

void PandaCheck::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { Placed(point); });
}

void PandaCheck::OnDisable() {
    placed_.Unsubscribe();
}

void PandaCheck::Start() {
    taskCompleteForPanda = false;
}

// A panda placed in free play leaves the flag false. In the guided activity the flag is set even
// when there is no controller to tell.
void PandaCheck::Placed(engine::GameObject* point) {
    engine::GameObject* item = PlacedItem(point);
    if (!item || taskCompleteForPanda || !item->CompareTag("panda") || !WeddingScript::IsGuided(world())) {
        return;
    }
    if (WeddingScript* wedding = WeddingScript::instance.get()) {
        wedding->ShowNextIndicator(taskNumber);
    }
    taskCompleteForPanda = true;
}

namespace {
const bool registered = engine::RegisterType<PandaCheck, engine::Behaviour>(
    "PandaCheck", [](auto& t) { t.field("taskNumber", &PandaCheck::taskNumber); });
} // namespace

} // namespace game

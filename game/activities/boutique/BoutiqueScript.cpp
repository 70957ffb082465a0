/*
 * Configures the boutique's checklist and gives other components a way to reach it. The options
 * are bound in the constructor, before Start sets the checklist going, and Awake publishes the
 * handle through which ClothesHandler reports its row.
 */
#include "game/activities/boutique/BoutiqueScript.h"

#include "engine/core/Reflection.h"
#include "game/ProjectSettings.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/activities/checklist/ChecklistRegistration.h"

namespace game {

engine::Handle<BoutiqueScript> BoutiqueScript::instance;

BoutiqueScript::BoutiqueScript() {
    ChecklistOptions options;
    options.startGameDelay = 2.0f;
    options.freezeOnFirstFrame = true;
    options.row = kRow;
    options.setsDiaryOpen = true;
    options.tickDelay = 1.0f;
    options.nextDelay = 0.5f;
    checklist.Bind(*this, std::move(options));
}

void BoutiqueScript::Awake() {
    instance = this;
}

void BoutiqueScript::Start() {
    checklist.Start();
}

// Only a value of exactly 0 counts as guided; ClothesHandler makes the same test on the key
// directly.
bool BoutiqueScript::IsGuided(engine::World& world) {
    return ActivityKeyValue(world, scenes::kBoutique) == 0;
}

namespace {
const bool registered =
    engine::RegisterType<BoutiqueScript, engine::Behaviour>("BoutiqueScript", [](auto& t) {
        RegisterChecklist(t, &BoutiqueScript::checklist, BoutiqueScript::kRow);
        t.op("TaskComplete", &BoutiqueScript::checklist, &ActivityChecklist::TaskComplete);
    });
} // namespace

} // namespace game

/*
 * Sets up the wedding hall's checklist and makes its controller reachable through a static handle.
 * The constructor binds the options, Awake publishes the handle and Start starts the list; the
 * props' ticks then arrive through ShowNextIndicator.
 */
#include "game/activities/wedding/WeddingScript.h"

#include "engine/core/Reflection.h"
#include "game/ProjectSettings.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/activities/checklist/ChecklistRegistration.h"
#include "game/state/GameManager.h"

namespace game {

engine::Handle<WeddingScript> WeddingScript::instance;

WeddingScript::WeddingScript() {
    ChecklistOptions options;
    options.startGameDelay = 1.5f;
    options.freezeOnFirstFrame = true;
    options.row = kRow;
    options.tickDelay = 0.2f;
    options.nextDelay = 1.0f;
    // The town map takes it as the sign to bring the wedding car (and dress the couple for it).
    options.completing = [] {
        GameManager::isWeddingHall = true;
    };
    checklist.Bind(*this, std::move(options));
}

void WeddingScript::Awake() {
    instance = this;
}

void WeddingScript::Start() {
    checklist.Start();
}

// Static and based on the world alone, so a prop can ask without a controller being present.
bool WeddingScript::IsGuided(engine::World& world) {
    return ActivityKeyValue(world, scenes::kWedding) == 0;
}

namespace {
// Uses the same kRow as the options in the constructor, so the registered operations and the bound
// list agree on how a row is given.
const bool registered = engine::RegisterType<WeddingScript, engine::Behaviour>("WeddingScript", [](auto& t) {
    RegisterChecklist(t, &WeddingScript::checklist, WeddingScript::kRow);
    t.op("TaskComplete", &WeddingScript::checklist, &ActivityChecklist::TaskComplete);
});
} // namespace

} // namespace game

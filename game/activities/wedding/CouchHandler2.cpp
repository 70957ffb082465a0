/*
 * Decides when the couch's checklist row is done: CheckCouch reads the found flags of both seats
 * when one of them reports, and hands the row to the wedding's controller.
 */
#include "game/activities/wedding/CouchHandler2.h"

#include "engine/core/Reflection.h"
#include "game/activities/wedding/CouchHandler.h"
#include "game/activities/wedding/CouchHandler1.h"
#include "game/activities/wedding/WeddingScript.h"

namespace game {

void CouchHandler2::Start() {
    taskComplete = false;
}

// With one seat still empty the call ends early; the call from the second seat gets through. The
// task then counts as complete even if there is no WeddingScript to tell.
void CouchHandler2::CheckCouch() {
    auto* groom = placingSeat ? placingSeat->GetComponent<CouchHandler>() : nullptr;
    auto* bride = placingSeat1 ? placingSeat1->GetComponent<CouchHandler1>() : nullptr;
    if (taskComplete || !groom || !bride || !groom->groomFound || !bride->brideFound) {
        return;
    }
    if (WeddingScript* wedding = WeddingScript::instance.get()) {
        wedding->ShowNextIndicator(taskNumber);
    }
    taskComplete = true;
}

namespace {
const bool registered = engine::RegisterType<CouchHandler2, engine::Behaviour>("CouchHandler2", [](auto& t) {
    t.field("placingSeat", &CouchHandler2::placingSeat);
    t.field("placingSeat1", &CouchHandler2::placingSeat1);
    t.field("taskNumber", &CouchHandler2::taskNumber);
    t.field("taskComplete", &CouchHandler2::taskComplete);
    t.op("CheckCouch", &CouchHandler2::CheckCouch);
});
} // namespace

} // namespace game

/*
 * Registers the bride's seat under a type of its own, by which the couch looks it up.
 */
#include "game/activities/wedding/CouchHandler1.h"

#include "engine/core/Reflection.h"

namespace game {

namespace {
const bool registered = engine::RegisterType<CouchHandler1, engine::Behaviour>("CouchHandler1", [](auto& t) {
    t.field("couch", &CouchHandler1::couch);
    t.field("brideFound", &CouchHandler1::brideFound);
});
} // namespace

} // namespace game

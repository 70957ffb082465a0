/*
 * Registers the groom's seat with its couch and its found flag; the seat's behaviour runs in
 * CouchSeat.
 */
#include "game/activities/wedding/CouchHandler.h"

#include "engine/core/Reflection.h"

namespace game {

namespace {
const bool registered = engine::RegisterType<CouchHandler, engine::Behaviour>("CouchHandler", [](auto& t) {
    t.field("couch", &CouchHandler::couch);
    t.field("groomFound", &CouchHandler::groomFound);
});
} // namespace

} // namespace game

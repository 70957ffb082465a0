/*
 * Registers lidOff, plain data that LipColliderScript reads when a lipstick touches the lips.
 */
#include "game/characters/LipstickHandler.h"

#include "engine/core/Reflection.h"

namespace game {

namespace {
const bool registered = engine::RegisterType<LipstickHandler, engine::Behaviour>(
    "LipstickHandler", [](auto& t) { t.field("lidOff", &LipstickHandler::lidOff); });
} // namespace

} // namespace game

/*
 * Registers the women's curtain type on top of CurtainHandler, adding no fields or ops.
 */
#include "game/props/tap/CurtainHandlerForWomen.h"

#include "engine/core/Reflection.h"

namespace game {

namespace {
const bool registered =
    engine::RegisterType<CurtainHandlerForWomen, CurtainHandler>("CurtainHandlerForWomen", [](auto&) {});
} // namespace

} // namespace game

#pragma once

#include "game/props/tap/CurtainHandler.h"

namespace game {

// The women's changing-room curtain: the same curtain, remembered under "isCurtainOpen1", and its
// clothes are freed two seconds after the room opens with it open.
class CurtainHandlerForWomen : public CurtainHandler {
public:
    static constexpr float kStartUpDelay = 2.0f;

protected:
    std::string storeKey() const override { return "isCurtainOpen1"; }
    float startUpDelay() const override { return kStartUpDelay; }
};

} // namespace game

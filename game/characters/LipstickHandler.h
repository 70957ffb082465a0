#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A lipstick, tagged with its colour. It colours the lips only while its cap is off; the cap's
// place on the lipstick (CapPlacementScript) keeps this flag.
class LipstickHandler : public engine::Behaviour {
public:
    bool lidOff = false;
};

} // namespace game

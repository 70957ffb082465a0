#pragma once

#include "game/state/SharedState.h"

namespace support {

// Every game test is a launch of its own: the game's cross-scene values (game::SharedState) are at
// their launch values when the test starts and again once it has ended. Make it the first base of a
// fixture, so that it runs before the fixture's world is made and after it is gone.
class FreshLaunch {
protected:
    FreshLaunch() { game::ResetForNewLaunch(); }
    ~FreshLaunch() { game::ResetForNewLaunch(); }
};

} // namespace support

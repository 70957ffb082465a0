/*
 * Resets the shared state in place, so references into it stay valid.
 */
#include "game/state/SharedState.h"

namespace game {

void ResetForNewLaunch() {
    sharedState = SharedState{};
}

} // namespace game

/*
 * Classifies finger 0's touch from the world's input, screen size and real clock.
 */
#include "engine/core/TapRule.h"

#include "engine/core/World.h"

namespace engine {

bool TapRule::IsSwipe(const World& world) {
    // Strictly greater: at a height of 720, 24 pixels is no swipe yet.
    return world.input().pressTravel() > Slop(world.screenSize());
}

bool TapRule::IsTap(const World& world) {
    const Input& input = world.input();
    return input.mouseButtonUp() && !input.pointerCanceled() && !IsSwipe(world) &&
           world.time().realtimeSinceStartup() - input.pressTime() <= kMaxSeconds;
}

} // namespace engine

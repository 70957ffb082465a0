/*
 * Draws uniform numbers from engine_; each draw moves its state on, so repeating a run needs the
 * same calls in the same order.
 */
#include "engine/core/Random.h"

namespace engine {

float Random::Range(float minInclusive, float maxInclusive) {
    // An empty range draws nothing and leaves the engine's state alone.
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, hence the -1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

} // namespace engine

#pragma once

#include <random>

namespace engine {

// The world's random numbers: every random choice of the game comes from one seeded engine, so a
// seed repeats a run.
class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}

    std::mt19937& engine() { return engine_; }
    // minInclusive when the range is empty.
    float Range(float minInclusive, float maxInclusive);
    int Range(int minInclusive, int maxExclusive);

private:
    std::mt19937 engine_;
};

} // namespace engine

#pragma once

#include <glm/glm.hpp>

namespace engine {

class World;

// What a tap is, for everything in the game that tells a tap from a swipe (the town map's
// buildings, the props in the rooms, the camera's scrolling): finger 0 lifts within kMaxSeconds of
// real time after it went down and never strayed further than the slop from where it went down.
// A touch that strayed further is a swipe; one that stayed down longer is a hold, and neither is a
// tap. The slop is a share of the screen's height (24 pixels of 720), so it is the same distance to
// the eye on every screen.
class TapRule {
public:
    static constexpr float kSlopOfScreenHeight = 1.0f / 30.0f;
    static constexpr double kMaxSeconds = 0.6;

    // The slop in pixels for a screen of that size.
    static float Slop(glm::ivec2 screen) { return static_cast<float>(screen.y) * kSlopOfScreenHeight; }
    // Finger 0 (down now, or lifted this frame) has strayed further than the slop: a swipe.
    static bool IsSwipe(const World& world);
    // Finger 0 lifted this frame (not cancelled), and the touch was a tap.
    static bool IsTap(const World& world);
};

} // namespace engine

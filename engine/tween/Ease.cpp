/*
 * Maps a tween's linear progress to its eased fraction, with the ends returned before any curve is
 * computed.
 */
#include "engine/tween/Ease.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::InOutQuad:
        // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutQuad:
    default:
        // Also serves values outside the enum. It starts fast and slows down: t = 0.25 gives
        // 0.4375.
        return t * (2.0f - t);
    }
}

} // namespace engine

#pragma once

namespace engine {

// Easing curves of tweens. The game never picks one: every tween runs with the default, OutQuad.
enum class Ease { OutQuad = 0, Linear = 1, InQuad = 2, InOutQuad = 3 };

// Eased fraction for t in [0, 1] (values outside are clamped). Exact at both ends: 0 -> 0, 1 -> 1.
float Evaluate(Ease ease, float t);

} // namespace engine

#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

class Tweens;

// A small reference to one running tween, returned by every Tweens call. It stays valid to hold and
// copy after the tween ended: calls on an ended tween do nothing and IsActive() reads false. Setters
// return the reference so they chain:
//
//     tweens.Move(item, point, 0.25f).OnComplete([this] { area->PlayObjectPlacedEvent(point); });
class Tween {
public:
    Tween() = default;

    // Runs once, after the value has reached its end exactly. Not called when the tween is killed or
    // its target is destroyed. The callback may start or kill tweens and destroy objects.
    Tween& OnComplete(std::function<void()> callback);
    // Default Ease::OutQuad.
    Tween& SetEase(Ease ease);
    // Seconds of game time before the tween starts moving; its start value is read when it starts.
    Tween& SetDelay(float seconds);

    // Ends the tween where it is, without its callback.
    void Kill();
    void Pause();
    void Play();

    // False once the tween completed, was killed, or its target was destroyed.
    bool IsActive() const;
    bool IsPlaying() const;

private:
    friend class Tweens;
    Tween(Tweens* owner, std::uint32_t index, std::uint32_t generation)
        : owner_(owner), index_(index), generation_(generation) {}

    Tweens* owner_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine

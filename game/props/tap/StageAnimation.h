#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// Stage lights: a tap switches the object's animation player between the "on" state (clip entry 0)
// and the "off" state (entry 1). Each light remembers itself under its own name + "isLightOn".
// A tap here does not stop the camera.
class StageAnimation : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<const engine::AnimationClip>> animationClipToPlay;

    void Start() override;
    void OnMouseDown() override;

    std::string key() const;

private:
    void PlayEntry(std::size_t index);
};

} // namespace game

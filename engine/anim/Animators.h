#pragma once

#include "engine/core/Subsystem.h"

#include <vector>

namespace engine {

class Animator;

// Evaluates every enabled animator once a frame in PostUpdate on scaled game time. Animators enable
// and disable themselves here; an event may do either to any animator during the pass.
class Animators final : public Subsystem {
public:
    explicit Animators(World& world) : Subsystem(world) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    int count() const;

    void Advance(float dt);
    void PostUpdate() override;

private:
    std::vector<Animator*> animators_;
    bool iterating_ = false;
    bool holes_ = false;
};

} // namespace engine

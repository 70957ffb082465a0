#pragma once

#include "engine/core/Subsystem.h"

#include <vector>

namespace engine {

class ParticleSystem;

// Simulates every enabled particle system once a frame in PostUpdate on scaled game time (a time
// scale of 0 freezes effects). Systems enable and disable themselves here.
class ParticleService final : public Subsystem {
public:
    explicit ParticleService(World& world) : Subsystem(world) {}

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    const std::vector<ParticleSystem*>& systems() const { return systems_; }

    void Advance(float dt);
    void PostUpdate() override;

private:
    std::vector<ParticleSystem*> systems_;
};

} // namespace engine

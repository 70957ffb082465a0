#include "engine/render/ParticleService.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace engine {

void ParticleService::Add(ParticleSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) {
        systems_.push_back(&system);
    }
}

void ParticleService::Remove(ParticleSystem& system) {
    std::erase(systems_, &system);
}

void ParticleService::PostUpdate() {
    Advance(world().time().deltaTime());
}

void ParticleService::Advance(float dt) {
    // Simulation calls no game code, so the list cannot change during the pass.
    for (ParticleSystem* s : systems_) {
        if (!s->isDestroying()) {
            s->Simulate(dt);
        }
    }
}

} // namespace engine

#pragma once

namespace engine {

class World;

// A world-wide service with steps in the frame (physics, tweens, animation, audio, ...). Created on
// first use by World::service<T>(), destroyed with the world in reverse creation order.
//
// Frame order: time, input, scene switch, Start of new behaviours, EarlyUpdate (physics contacts,
// presses on colliders), Update of behaviours, sequences and delayed calls, PostUpdate (tweens,
// animation, particles, sound), LateUpdate of behaviours, EndFrame (destruction, store flush).
class Subsystem {
public:
    explicit Subsystem(World& world) : world_(world) {}
    virtual ~Subsystem() = default;
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    virtual void EarlyUpdate() {}
    virtual void PostUpdate() {}
    virtual void EndFrame() {}
    // After the old scene's objects are gone and before the new one is built.
    virtual void OnSceneUnloaded() {}

    World& world() const { return world_; }

private:
    World& world_;
};

} // namespace engine

#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

// One live particle, in world space (the drawing code reads these).
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float size = 0.1f;     // world units
    float rotation = 0.0f; // degrees
    Color color = Color::White();
    float age = 0.0f;
    float lifetime = 1.0f;
};

enum class ParticleShape { Point = 0, Circle = 1, Cone = 2, Box = 3 };
template <> struct EnumNames<ParticleShape> {
    static constexpr EnumName names[] = {{"Point", ParticleShape::Point},
                                         {"Circle", ParticleShape::Circle},
                                         {"Cone", ParticleShape::Cone},
                                         {"Box", ParticleShape::Box}};
};

struct ParticleBurst {
    float time = 0.0f; // seconds after Play
    int count = 10;
};

// A simple particle effect: emits from a shape at a rate and in bursts for `duration` seconds (again
// and again when looping). Particles are sprites, or soft dots when no sprite is set. Simulated on
// game time by the particle service (PostUpdate); drawn by the renderer like any world renderer.
//
// Particles live in world space: they stay where they were emitted when the object moves. Shapes are
// in the object's local x/y plane and point along its local up axis: Point (every direction), Circle
// (a disc of `radius`, outwards), Cone (from a line of width 2 * `radius`, within `angle` of up), Box
// (`boxSize`, upwards). Random choices come from world.random(), so a seeded run repeats.
//
// isPlaying: true from Play until Stop, or, when emission ends on its own (a system that does not
// loop, after `duration`), until its last particle has died. Stop ends emission and isPlaying at
// once; the particles already out fade on their own unless it clears them.
class ParticleSystem : public Renderer {
public:
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float gravity = 0.0f; // world units per second squared, downwards
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 0.2f;
    float angle = 25.0f; // cone half angle, degrees, around the object's up axis
    glm::vec2 boxSize{1.0f, 1.0f};
    int maxParticles = 200;
    std::shared_ptr<const Sprite> sprite;

    // Starts emitting from the beginning of `duration` (a playing system goes on). Does nothing while
    // the system is disabled. withChildren: the enabled particle systems below this object too.
    void Play(bool withChildren = true);
    // Stops emitting; live particles fade out on their own unless clear is set.
    void Stop(bool clear = false, bool withChildren = true);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current pass of `duration`.
    float time() const { return static_cast<float>(elapsed_); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // For the automation driver's dump: {"isPlaying": true, "isEmitting": false, "particleCount": 12}.
    nlohmann::json Describe() const;

    // One simulation step (called by the service).
    void Simulate(float dt);
    Bounds bounds() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit(int count);
    void PlayOne();
    void EmitOver(double dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    double elapsed_ = 0.0;         // within the current pass
    double emitAccumulator_ = 0.0; // fractional particles owed by rateOverTime
    bool passStart_ = false;       // the next emission step starts a pass (takes bursts at its start)
};

} // namespace engine

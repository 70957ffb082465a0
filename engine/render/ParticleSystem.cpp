/*
 * Runs a pooled particle effect. Playing resets the clock; each Simulate call then ages and moves
 * the live particles before EmitOver works out which bursts and how much steady rate the step
 * covers, and Emit spawns them within the pool's limit. emitting_ says new particles may still
 * come, while playing_ normally lasts until the last one has died; Stop drops both at once.
 * Enabling adds the system to ParticleService, which calls Simulate, and disabling removes it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/ParticleService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Bursts in scene files: {"time": 0.1, "count": 20}.
template <> struct FieldTraits<ParticleBurst> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const ParticleBurst& b, WriteContext&) {
        return {{"time", b.time}, {"count", b.count}};
    }
    static bool FromJson(ParticleBurst& b, const nlohmann::json& j, ReadContext&) {
        // Everything is checked before the first assignment, so a rejected entry leaves the burst
        // as it was. A negative time is accepted but never fires, since a pass starts at 0.
        if (!j.is_object() || !j.contains("time") || !IsFloat(j["time"]) || !j.contains("count") ||
            !IsWholeNumberIn(j["count"], 0, std::numeric_limits<int>::max())) {
            return false;
        }
        b.time = j["time"].get<float>();
        b.count = j["count"].get<int>();
        return true;
    }
};

namespace {
// A pass ends up to this much early, so a duration made of float frame steps is not missed by a
// rounding error (60 steps of 1/60 s must end a 1 s pass and owe its full rate).
constexpr double kTimeSlack = 1e-6;
// A step longer than this many passes of a looping system emits only the last ones.
constexpr int kMaxPassesPerStep = 4;
} // namespace

void ParticleSystem::Awake() {
    particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Added even when it does not play at once, so that a later Play is simulated.
    world().service<ParticleService>().Add(*this);
    if (playOnAwake) {
        PlayOne();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    world().service<ParticleService>().Remove(*this);
    particles_.clear();
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::PlayOne() {
    // Playing again while still emitting does not restart the pass. Once emission has ended it
    // does, and particles still out live on beside the new ones.
    if (!isActiveAndEnabled() || (playing_ && emitting_)) {
        return;
    }
    // maxParticles may have been raised since Awake; reserving here keeps Emit from allocating in
    // mid-effect.
    if (particles_.capacity() < static_cast<std::size_t>(std::max(0, maxParticles))) {
        particles_.reserve(static_cast<std::size_t>(maxParticles));
    }
    playing_ = true;
    emitting_ = true;
    elapsed_ = 0.0;
    emitAccumulator_ = 0.0;
    passStart_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayOne();
        return;
    }
    // Effects are set off while the game plays (a clip's event, a tap): nothing is allocated.
    gameObject().ForEachComponentInChildren<ParticleSystem>(false, [](ParticleSystem& s) { s.PlayOne(); });
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
    auto stop = [clear](ParticleSystem& s) {
        // Without clear, particles already out finish their lives, because Simulate keeps running
        // until the pool is empty.
        s.emitting_ = false;
        s.playing_ = false;
        if (clear) {
            s.particles_.clear();
        }
    };
    if (!withChildren) {
        stop(*this);
        return;
    }
    gameObject().ForEachComponentInChildren<ParticleSystem>(true, stop);
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        particles_.clear();
        return;
    }
    gameObject().ForEachComponentInChildren<ParticleSystem>(true,
                                                            [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_ && particles_.empty()) {
        return;
    }
    // Age and move what is out; the dead are swapped out, so the pool never shrinks or grows here.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle takes the dead one's slot and i stays put, so the moved one, not
            // yet aged this step, is handled next. Order in the pool is therefore not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position: from rest, with gravity 10 and dt 0.1, the particle
        // gets velocity -1 and moves by -0.1 in the same step.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.color = Lerp(startColor, endColor, p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f);
        ++i;
    }
    // Emitting after the move leaves new particles at their spawn point for this step.
    if (emitting_) {
        EmitOver(dt);
    }
    // Checked after EmitOver, which may just have ended emission without spawning anything.
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::EmitOver(double dt) {
    // A negative duration counts as 0. Without loop, such a system fires its bursts at time 0 once
    // and stops.
    const double length = std::max(0.0, static_cast<double>(duration));
    if (loop && length <= 0.0) {
        emitting_ = false; // a loop of no length would never end a pass
        return;
    }
    double remaining = dt;
    if (loop && remaining > length * kMaxPassesPerStep) {
        remaining = length * kMaxPassesPerStep;
    }
    // A step covers (elapsed_, to]; the first step of a pass also takes its start, so a burst at 0
    // fires as soon as the system plays, and every burst fires exactly once per pass.
    for (;;) {
        const double from = elapsed_;
        const double to = from + remaining;
        const bool ends = to >= length - kTimeSlack;
        const double until = ends ? length : to;
        for (const ParticleBurst& b : bursts) {
            const double t = b.time;
            // The start is excluded and the end included: a burst at 0.1 fires in the step that
            // ends at 0.1, not in the one that begins there. A burst later than the duration never
            // fires.
            if ((t > from || (passStart_ && t >= from)) && t <= until) {
                Emit(b.count);
            }
        }
        passStart_ = false;
        // The fraction is carried over: a rate of 10 over 0.25 s owes 2.5, so 2 are emitted and
        // 0.5 is kept; the next 0.25 s makes 3. Time past the end of the pass is not counted here.
        emitAccumulator_ += static_cast<double>(rateOverTime) * std::max(0.0, until - from);
        const double owed = std::floor(emitAccumulator_ + kTimeSlack);
        if (owed >= 1.0) {
            // The slack can round 0.9999999 up to one whole particle, and the clamp stops the
            // remainder from going negative. The debt is paid before Emit, so particles refused by
            // a full pool are not owed later.
            emitAccumulator_ = std::max(0.0, emitAccumulator_ - owed);
            Emit(static_cast<int>(owed));
        }
        if (!ends) {
            elapsed_ = to;
            return;
        }
        if (!loop) {
            elapsed_ = length;
            emitting_ = false;
            return;
        }
        // Time beyond the pass goes to the next one: with length 1, a step of 0.3 from 0.9 reaches
        // 1.2 and leaves 0.2. If nothing is left, passStart_ stays set so that a burst at 0 fires
        // in the next step.
        remaining = std::max(0.0, to - length);
        elapsed_ = 0.0;
        passStart_ = true;
        if (remaining <= 0.0) {
            return;
        }
    }
}

void ParticleSystem::Emit(int count) {
    // Room is negative if maxParticles was lowered below the number alive; nothing is emitted
    // then.
    const int room = maxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) {
        return;
    }
    World& w = world();
    const Transform& t = transform();
    const glm::quat rotation = t.rotation();
    for (int i = 0; i < count; ++i) {
        glm::vec3 local(0.0f);
        glm::vec3 direction(0.0f, 1.0f, 0.0f);
        switch (shape) {
        case ParticleShape::Point: {
            const float a = glm::radians(w.RandomRange(0.0f, 360.0f));
            direction = {std::cos(a), std::sin(a), 0.0f};
            break;
        }
        case ParticleShape::Circle: {
            const float a = glm::radians(w.RandomRange(0.0f, 360.0f));
            // A sample of 0.25 gives half the radius, the circle that holds a quarter of the area.
            const float r = radius * std::sqrt(w.RandomRange(0.0f, 1.0f)); // even over the disc
            direction = {std::cos(a), std::sin(a), 0.0f};
            local = direction * r;
            break;
        }
        case ParticleShape::Cone: {
            // 90 degrees is local up, so angle is the spread to either side: 30 gives directions
            // from 60 to 120 degrees.
            const float a = glm::radians(90.0f + w.RandomRange(-angle, angle));
            direction = {std::cos(a), std::sin(a), 0.0f};
            local.x = w.RandomRange(-radius, radius);
            break;
        }
        // The direction keeps its initial value, local up.
        case ParticleShape::Box:
            local.x = w.RandomRange(-0.5f * boxSize.x, 0.5f * boxSize.x);
            local.y = w.RandomRange(-0.5f * boxSize.y, 0.5f * boxSize.y);
            break;
        }
        Particle p;
        p.position = t.TransformPoint(local);
        // Only the rotation is applied, so the object's scale moves the spawn point but does not
        // change the speed.
        p.velocity = rotation * direction * startSpeed;
        p.size = startSize;
        p.color = startColor;
        p.lifetime = startLifetime;
        particles_.push_back(p);
    }
}

nlohmann::json ParticleSystem::Describe() const {
    return {{"isPlaying", playing_}, {"isEmitting", emitting_}, {"particleCount", particleCount()}};
}

Bounds ParticleSystem::bounds() const {
    // With no particles the starting limits below would give an inside-out box.
    if (particles_.empty()) {
        return {transform().position(), glm::vec3(0.0f)};
    }
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const Particle& p : particles_) {
        const glm::vec3 half(p.size * 0.5f, p.size * 0.5f, 0.0f);
        lo = glm::min(lo, p.position - half);
        hi = glm::max(hi, p.position + half);
    }
    return Bounds::FromMinMax(lo, hi);
}

namespace {
// Only settings are registered; run state such as elapsed_ and the live particles is left out.
const bool registered = RegisterType<ParticleSystem, Renderer>("ParticleSystem", [](auto& t) {
    t.field("duration", &ParticleSystem::duration);
    t.field("loop", &ParticleSystem::loop);
    t.field("playOnAwake", &ParticleSystem::playOnAwake);
    t.field("startLifetime", &ParticleSystem::startLifetime);
    t.field("startSpeed", &ParticleSystem::startSpeed);
    t.field("startSize", &ParticleSystem::startSize);
    t.field("startColor", &ParticleSystem::startColor);
    t.field("endColor", &ParticleSystem::endColor);
    t.field("gravity", &ParticleSystem::gravity);
    t.field("rateOverTime", &ParticleSystem::rateOverTime);
    t.field("bursts", &ParticleSystem::bursts);
    t.field("shape", &ParticleSystem::shape);
    t.field("radius", &ParticleSystem::radius);
    t.field("angle", &ParticleSystem::angle);
    t.field("boxSize", &ParticleSystem::boxSize);
    t.field("maxParticles", &ParticleSystem::maxParticles);
    t.field("sprite", &ParticleSystem::sprite);
});
} // namespace

} // namespace engine

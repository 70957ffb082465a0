/*
 * Steps a real World by chosen time deltas and checks what particle systems emit, how long
 * particles live and which state flags they report. The usual path is System() to add a component
 * to the shared object, field overrides for the case, Play() to arm it, then Step() or Run(),
 * since particles appear during a step and not in Play() itself. Counts are exact because rates,
 * burst times and deltas are picked so the arithmetic comes out whole.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/World.h"
#include "engine/render/ParticleService.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // A system that keeps its particles for the whole test unless told otherwise.
    ParticleSystem& System(float rate, std::vector<ParticleBurst> bursts = {}) {
        auto& ps = effect.AddComponent<ParticleSystem>();
        ps.rateOverTime = rate;
        ps.bursts = std::move(bursts);
        // Long enough to outlive the tests that keep it, so a count there equals everything
        // emitted so far. Tests about dying particles set a shorter lifetime after this call.
        ps.startLifetime = 100.0f;
        ps.maxParticles = 1000;
        return ps;
    }
    void Run(double seconds, double step = 1.0 / 60.0) {
        // Rounds instead of truncating, because a quotient such as 0.3 / (1/60) may land just
        // under 18 and would lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) {
            world.Step(step);
        }
    }

    World world;
    // Initialised from world, so it must stay declared after it.
    GameObject& effect = world.CreateObject("completePS");
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountAtTheirTime) {
    auto& ps = System(0.0f, {{0.0f, 25}, {0.5f, 5}, {1.0f, 2}});
    ps.duration = 1.0f;
    ps.Play();
    // Quarter-second steps are exact in binary, so the second and fourth steps end precisely on
    // the bursts at 0.5 and 1.0.
    world.Step(0.25);
    EXPECT_EQ(ps.particleCount(), 25);
    world.Step(0.25); // lands exactly on the second burst: it fires once
    world.Step(0.25);
    // 25 + 5. A burst counted both by the step ending at 0.5 and by the one starting there would
    // give 35.
    EXPECT_EQ(ps.particleCount(), 30);
    world.Step(0.25); // a burst placed at the very end still fires
    EXPECT_EQ(ps.particleCount(), 32);
    world.Step(1.0);
    EXPECT_EQ(ps.particleCount(), 32);
}

TEST_F(ParticleSystemTest, RateOverTimeOverOneSecond) {
    auto& ps = System(30.0f);
    ps.duration = 5.0f;
    ps.Play();
    Run(1.0);
    // 30 per second is half a particle per 1/60 s step, so the total only comes out right if the
    // fraction carries over between steps.
    EXPECT_EQ(ps.particleCount(), 30);
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsEmittingAfterItsDurationAndPlaysUntilTheLastParticleDies) {
    auto& ps = System(10.0f);
    ps.duration = 1.0f;
    ps.startLifetime = 0.5f;
    ps.Play();
    Run(1.0);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_EQ(ps.Describe()["isPlaying"], true);
    EXPECT_EQ(ps.Describe()["isEmitting"], false);
    const int left = ps.particleCount();
    Run(0.25);
    EXPECT_LE(ps.particleCount(), left); // no new ones
    // Together with the run before, this is 0.55 s past the end of emission, longer than the 0.5 s
    // lifetime, so even the youngest particle is gone.
    Run(0.3);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.Play(); // plays again from the start
    EXPECT_TRUE(ps.isEmitting());
}

TEST_F(ParticleSystemTest, LoopingSystemRepeatsItsBurstsEachPass) {
    auto& ps = System(0.0f, {{0.0f, 3}});
    ps.duration = 0.5f;
    ps.loop = true;
    ps.Play();
    // Nine steps of 0.125 end past the third pass's start, giving 3 x 3 particles.
    Run(1.125, 0.125); // passes starting at 0, 0.5 and 1.0
    EXPECT_EQ(ps.particleCount(), 9);
    EXPECT_TRUE(ps.isEmitting());
}

TEST_F(ParticleSystemTest, StopEndsPlayingAtOnceAndClearRemovesParticles) {
    auto& ps = System(0.0f, {{0.0f, 10}});
    ps.startLifetime = 0.5f;
    ps.Play();
    world.Step(0.1);
    // Without an argument the living particles stay and age out. Unlike a natural end, isPlaying
    // turns false at once, and only isAlive tells that some remain.
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isAlive());
    EXPECT_EQ(ps.particleCount(), 10);
    Run(0.5);
    EXPECT_FALSE(ps.isAlive());

    ps.Play();
    world.Step(0.1);
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PoolIsCappedAndNeverReallocatesOnceWarm) {
    auto& ps = System(1000.0f);
    ps.maxParticles = 50;
    ps.startLifetime = 0.2f;
    ps.loop = true;
    ps.Play();
    // Asks for 100 particles in one step, twice the cap, so the pool is full before its address is
    // taken.
    world.Step(0.1);
    EXPECT_EQ(ps.particleCount(), 50);
    const Particle* pool = ps.particles().data();
    // About ten lifetimes, so every slot is recycled many times while the address must hold.
    Run(2.0);
    EXPECT_EQ(ps.particles().data(), pool);
    EXPECT_LE(ps.particleCount(), 50);
}

TEST_F(ParticleSystemTest, GravityAndColourOverLifetime) {
    auto& ps = System(0.0f, {{0.0f, 1}});
    ps.shape = ParticleShape::Cone;
    ps.angle = 0.0f;
    ps.radius = 0.0f;
    ps.startSpeed = 2.0f;
    ps.startLifetime = 2.0f;
    ps.gravity = 4.0f;
    ps.startColor = {1, 0, 0, 1};
    ps.endColor = {0, 0, 1, 0};
    ps.Play();
    world.Step(0.0); // emitted at rest, straight up
    ASSERT_EQ(ps.particleCount(), 1);
    EXPECT_NEAR(ps.particles()[0].velocity.y, 2.0f, 1e-5f);
    // Velocity goes from 2 to 2 - 4 x 1 = -2. The particle is 1 s into a 2 s life, so each colour
    // channel is halfway between start and end.
    world.Step(1.0);
    const Particle& p = ps.particles()[0];
    EXPECT_NEAR(p.velocity.y, -2.0f, 1e-5f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
}

TEST_F(ParticleSystemTest, ShapesKeepParticlesWhereTheyBelong) {
    effect.transform().setPosition({3, -1, 0});
    auto& ps = System(0.0f, {{0.0f, 200}});
    ps.startSpeed = 1.0f;
    ps.radius = 0.5f;
    ps.angle = 30.0f;
    ps.boxSize = {2.0f, 1.0f};
    const glm::vec3 centre(3, -1, 0);
    for (ParticleShape shape :
         {ParticleShape::Point, ParticleShape::Circle, ParticleShape::Cone, ParticleShape::Box}) {
        // Clears the previous shape's particles, which would otherwise add to the 200 expected
        // below.
        ps.Stop(true);
        ps.shape = shape;
        ps.Play();
        // A zero-length step fires the burst at time 0 without moving anything, so positions and
        // velocities are still those of the emission.
        world.Step(0.0);
        ASSERT_EQ(ps.particleCount(), 200);
        for (const Particle& p : ps.particles()) {
            const glm::vec3 d = p.position - centre;
            const float heading = glm::degrees(std::atan2(p.velocity.y, p.velocity.x));
            switch (shape) {
            case ParticleShape::Point:
                EXPECT_NEAR(glm::length(d), 0.0f, 1e-5f);
                EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-5f);
                break;
            case ParticleShape::Circle:
                EXPECT_LE(glm::length(d), 0.5f + 1e-5f);
                break;
            case ParticleShape::Cone:
                EXPECT_LE(std::abs(d.x), 0.5f + 1e-5f);
                // Straight up is 90 degrees, and the tolerance is the cone's angle: headings from
                // 60 to 120 pass.
                EXPECT_NEAR(heading, 90.0f, 30.0f + 1e-3f);
                break;
            case ParticleShape::Box:
                // boxSize is the full extent, so a 2 x 1 box reaches 1 and 0.5 from its centre.
                EXPECT_LE(std::abs(d.x), 1.0f + 1e-5f);
                EXPECT_LE(std::abs(d.y), 0.5f + 1e-5f);
                EXPECT_NEAR(heading, 90.0f, 1e-3f);
                break;
            }
        }
    }
    // The cone turns with its object: rotated 90 degrees it points left.
    ps.Stop(true);
    ps.shape = ParticleShape::Cone;
    ps.angle = 0.0f;
    effect.transform().setLocalEulerAngles({0, 0, 90});
    ps.Play();
    world.Step(0.0);
    EXPECT_NEAR(ps.particles()[0].velocity.x, -1.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto positions = [](unsigned seed) {
        // Each call builds its own world, so the seed is the only thing that differs between runs.
        World w({{1920, 1080}, seed, true});
        auto& ps = w.CreateObject("PS").AddComponent<ParticleSystem>();
        ps.shape = ParticleShape::Circle;
        ps.rateOverTime = 60.0f;
        ps.Play();
        for (int i = 0; i < 30; ++i) {
            w.Step(1.0 / 60.0);
        }
        std::vector<glm::vec3> out;
        for (const Particle& p : ps.particles()) {
            out.push_back(p.position);
        }
        return out;
    };
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesAndDisabledSystemsDoNotPlay) {
    auto& ps = System(10.0f);
    ps.Play();
    world.time().setTimeScale(0.0f);
    // Sixty steps would emit about ten particles at normal speed. With scaled time standing still
    // none appear, yet the system still counts as playing.
    Run(1.0);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());

    world.time().setTimeScale(1.0f);
    effect.SetActive(false);
    EXPECT_FALSE(ps.isPlaying());
    // Play on an inactive object has no effect.
    ps.Play();
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    auto& parent = System(0.0f, {{0.0f, 4}});
    GameObject& child = world.CreateObject("sparks", &effect);
    auto& sparks = child.AddComponent<ParticleSystem>();
    sparks.bursts = {{0.0f, 6}};
    sparks.rateOverTime = 0.0f;
    parent.Play();
    world.Step(0.1);
    EXPECT_EQ(parent.particleCount(), 4);
    EXPECT_EQ(sparks.particleCount(), 6);
    parent.Stop(true);
    EXPECT_EQ(sparks.particleCount(), 0);
    EXPECT_FALSE(sparks.isPlaying());
    // Passing false limits the call to this system. The default, used above, also starts the
    // children.
    parent.Play(false);
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenEnabled) {
    // Deactivated first so that playOnAwake is already set when the component becomes enabled.
    effect.SetActive(false);
    auto& ps = System(0.0f, {{0.0f, 3}});
    ps.playOnAwake = true;
    effect.SetActive(true);
    world.Step(0.1);
    EXPECT_EQ(ps.particleCount(), 3);
    EXPECT_EQ(world.service<ParticleService>().systems().size(), 1u);
}

TEST_F(ParticleSystemTest, CopiesKeepEverySetting) {
    auto& ps = System(12.0f, {{0.0f, 5}, {0.25f, 2}});
    ps.shape = ParticleShape::Box;
    ps.boxSize = {3.0f, 0.5f};
    ps.endColor = {0, 1, 0, 0};
    ps.loop = true;
    GameObject& copy = world.Instantiate(effect);
    auto* c = copy.GetComponent<ParticleSystem>();
    ASSERT_TRUE(c);
    // ASSERT rather than EXPECT, because the lines below index bursts[1].
    ASSERT_EQ(c->bursts.size(), 2u);
    EXPECT_FLOAT_EQ(c->bursts[1].time, 0.25f);
    EXPECT_EQ(c->bursts[1].count, 2);
    EXPECT_EQ(c->shape, ParticleShape::Box);
    EXPECT_EQ(c->boxSize, glm::vec2(3.0f, 0.5f));
    // The extra parentheses keep the preprocessor from splitting the braced colour at its commas
    // into separate macro arguments.
    EXPECT_EQ(c->endColor, (Color{0, 1, 0, 0}));
    EXPECT_TRUE(c->loop);
    EXPECT_FLOAT_EQ(c->rateOverTime, 12.0f);
}

} // namespace
} // namespace engine

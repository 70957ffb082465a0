/*
 * Runs rigid bodies through simulated frames and compares their positions, angles and velocities
 * with values worked out by hand. A test creates an object, adds a body with the fixture's Body(),
 * sets its velocities or applies forces, then steps the world. Sixty default frames make one
 * second, while Frame(0.5) takes a single step of half a second. Velocities and forces set between
 * frames move the transform only when the next frame runs.
 */
#include "PhysicsFixture.h"
#include "engine/core/TypeRegistry.h"
#include "support/RecordingReadContext.h"

#include <cmath>

namespace physics_test {
namespace {

using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;

class RigidbodyTest : public PhysicsFixture {
protected:
    // Gives the z rotation as a signed angle, so that a clockwise turn compares directly with a
    // negative number: 225 becomes 225 - 360 = -135. Exactly 180 stays positive.
    float Angle(const engine::GameObject& o) const {
        const float z = o.transform().eulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

// Every case starts at the origin with velocity (1, 2) and 90 degrees a second, so after one
// second a free body has moved and turned by just those amounts.
struct MotionCase {
    const char* name;
    RigidbodyType2D type;
    RigidbodyConstraints2D constraints;
    glm::vec2 position; // after one second
    float degrees;
};

TEST_F(RigidbodyTest, BodiesMoveByTheirVelocitiesWithinTheirConstraints) {
    const MotionCase cases[] = {
        {"free", RigidbodyType2D::Kinematic, RigidbodyConstraints2D::None, {1.0f, 2.0f}, 90.0f},
        {"x frozen",
         RigidbodyType2D::Kinematic,
         RigidbodyConstraints2D::FreezePositionX,
         {0.0f, 2.0f},
         90.0f},
        {"y frozen",
         RigidbodyType2D::Kinematic,
         RigidbodyConstraints2D::FreezePositionY,
         {1.0f, 0.0f},
         90.0f},
        {"rotation frozen",
         RigidbodyType2D::Kinematic,
         RigidbodyConstraints2D::FreezeRotation,
         {1.0f, 2.0f},
         0.0f},
        {"all frozen", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezeAll, {0.0f, 0.0f}, 0.0f},
        {"static", RigidbodyType2D::Static, RigidbodyConstraints2D::None, {0.0f, 0.0f}, 0.0f},
    };
    for (const auto& c : cases) {
        auto& o = Object(c.name, {0.0f, 0.0f});
        auto& body = Body(o, c.type);
        body.constraints = c.constraints;
        body.velocity = {1.0f, 2.0f};
        body.angularVelocity = 90.0f;
        Frames(60);
        const glm::vec3 p = o.transform().position();
        // The tolerance leaves room for the rounding that sixty added float steps build up.
        EXPECT_NEAR(p.x, c.position.x, 1e-3f) << c.name;
        EXPECT_NEAR(p.y, c.position.y, 1e-3f) << c.name;
        EXPECT_NEAR(Angle(o), c.degrees, 0.05f) << c.name;
        world.Destroy(o);
    }
}

TEST_F(RigidbodyTest, FrozenBodyKeepsItsTransformVersion) {
    auto& o = Object("Jar opening", {1.0f, 1.0f});
    auto& body = Body(o, RigidbodyType2D::Dynamic);
    body.constraints = RigidbodyConstraints2D::FreezeAll;
    body.velocity = {5.0f, 5.0f};
    body.AddForce({100.0f, 0.0f});
    Frame();
    // Read after one frame, in which the velocity and the force have been dealt with. The five
    // frames that follow must then leave the transform untouched.
    const std::uint64_t version = o.transform().version();
    Frames(5);
    EXPECT_EQ(o.transform().version(), version);
    EXPECT_EQ(body.velocity, glm::vec2(0.0f));
}

TEST_F(RigidbodyTest, AngularVelocityTurnsATyreOnAMovingCar) {
    auto& car = Object("Car", {0.0f, 0.0f});
    auto& tyre = Circle("Tyre", {1.0f, -0.5f}, 0.3f, &car);
    auto& spin = Body(tyre, RigidbodyType2D::Dynamic);
    // Drag would slow the spin and spoil the exact angle: 45 frames are 0.75 s, and -180 * 0.75 =
    // -135 degrees.
    spin.angularDrag = 0.0f;
    spin.angularVelocity = -180.0f;
    Frames(30);
    // The car moves while its tyre is spinning. The tyre must keep its local offset of 1 and end
    // at x = 2 + 1 = 3, so turning the body may not write back an old world position. The car
    // itself must not turn.
    car.transform().setPosition({2.0f, 0.0f, 0.0f});
    Frames(15);
    EXPECT_NEAR(Angle(tyre.gameObject()), -135.0f, 0.1f);
    EXPECT_NEAR(Angle(car), 0.0f, 1e-4f);
    EXPECT_NEAR(tyre.transform().position().x, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, TorqueAndForceFollowInertiaAndMass) {
    auto& wheel = Circle("Wheel", {0.0f, 0.0f}, 0.5f);
    auto& body = Body(wheel, RigidbodyType2D::Dynamic);
    body.angularDrag = 0.0f;
    // A disc: I = m r² / 2.
    EXPECT_NEAR(body.inertia(), 0.125f, 1e-4f);
    // An impulse acts at once, without a frame: 0.125 / 0.125 is one radian a second. The velocity
    // is kept in degrees, hence 57.2958.
    body.AddTorque(0.125f, engine::ForceMode2D::Impulse);
    EXPECT_NEAR(body.angularVelocity, 57.2958f, 1e-3f); // one radian a second
    body.mass = 2.0f;
    // Inertia follows a later change of mass: twice the mass gives twice the value.
    EXPECT_NEAR(body.inertia(), 0.25f, 1e-4f);
    body.AddForce({2.0f, 0.0f}, engine::ForceMode2D::Impulse);
    EXPECT_NEAR(body.velocity.x, 1.0f, 1e-5f);
    // The default mode gathers force for the next step: 4 / 2 * 0.5 s = 1. The second half-second
    // adds nothing, because the force has been used up.
    body.AddForce({0.0f, 4.0f}); // over the next step
    Frame(0.5);
    EXPECT_NEAR(body.velocity.y, 1.0f, 1e-5f);
    Frame(0.5);
    EXPECT_NEAR(body.velocity.y, 1.0f, 1e-5f) << "a force lasts one step";

    // Off-centre collider: the parallel-axis term counts.
    auto& bar = Object("Bar", {0.0f, 0.0f});
    Box("Arm", {1.0f, 0.0f}, {2.0f, 1.0f}, &bar);
    auto& barBody = Body(bar, RigidbodyType2D::Dynamic);
    // The arm is a child 1 unit from the body, and its collider still counts. Its own term is (2²
    // + 1²) / 12 and the shift adds 1 * 1², about 1.417 in all.
    EXPECT_NEAR(barBody.inertia(), (4.0f + 1.0f) / 12.0f + 1.0f, 1e-3f);

    auto& cart = Circle("Cart", {5.0f, 0.0f}, 0.5f);
    auto& kinematic = Body(cart, RigidbodyType2D::Kinematic);
    // A kinematic body moves only by the velocities it is given, so impulses leave both at zero.
    kinematic.AddTorque(1.0f, engine::ForceMode2D::Impulse);
    kinematic.AddForce({1.0f, 0.0f}, engine::ForceMode2D::Impulse);
    EXPECT_EQ(kinematic.angularVelocity, 0.0f);
    EXPECT_EQ(kinematic.velocity, glm::vec2(0.0f));
}

TEST_F(RigidbodyTest, GravityOnlyWithAScaleAndTimeStopsWithTheClock) {
    auto& floating = Object("Floating", {0.0f, 0.0f});
    Body(floating, RigidbodyType2D::Dynamic);
    auto& falling = Object("Falling", {0.0f, 0.0f});
    auto& heavy = Body(falling, RigidbodyType2D::Dynamic);
    heavy.gravityScale = 1.0f;
    Frame(0.5);
    // No scale was set on this body, so gravity is off by default.
    EXPECT_EQ(floating.transform().position(), glm::vec3(0.0f));
    EXPECT_NEAR(heavy.velocity.y, -0.5f * 9.81f, 1e-4f);
    const glm::vec3 at = falling.transform().position();
    // The body still has its downward velocity, but at time scale 0 no time passes to move it.
    world.time().setTimeScale(0.0f);
    Frames(10);
    EXPECT_EQ(falling.transform().position(), at);
}

TEST_F(RigidbodyTest, ValuesFromSceneDataTakeEffect) {
    auto& o = Object("Jar opening", {0.0f, 0.0f});
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("Rigidbody2D");
    ASSERT_NE(type, nullptr);
    // AddComponent(TypeInfo) hands back a base pointer, so the cast also proves that the registry
    // built the right class.
    auto* body = dynamic_cast<engine::Rigidbody2D*>(o.AddComponent(*type));
    ASSERT_NE(body, nullptr);
    support::RecordingReadContext reader;
    ASSERT_TRUE(type->FindField("constraints")->set(*body, 7, reader));
    ASSERT_TRUE(type->FindField("bodyType")->set(*body, 1, reader));
    EXPECT_TRUE(engine::HasConstraint(body->constraints, engine::RigidbodyConstraints2D::FreezeAll));
    EXPECT_TRUE(body->isKinematic());
}

} // namespace
} // namespace physics_test

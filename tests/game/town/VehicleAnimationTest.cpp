/*
 * Follows street traffic from start to removal: VehicleAnimation sends copies of a template down
 * the road, and a trigger with DestroyCloudsScript takes them away near the end. The fixture adds
 * both to the town map, and the test watches the vehicles through the traffic->vehicle list.
 */
#include "game/town/VehicleAnimation.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/town/DestroyCloudsScript.h"
#include "tests/game/town/TownMapFixture.h"

namespace game::test {
namespace {

// Traffic: a template parked under an inactive holder, the road's end point and the trigger before it.
class TrafficTest : public TownMapFixture {
protected:
    TrafficTest() {
        engine::GameObject& holder = MakeObject("Templates", {-12.0f, -4.0f});
        engine::GameObject& bus = MakeObject("Bus", {-12.0f, -4.0f}, &holder);
        bus.setTag("vehicle");
        AddBox(bus, {2.0f, 1.0f});
        engine::GameObject& tyre = MakeObject("Tyre", {-12.5f, -4.5f}, &bus);
        tyre.setTag("tyre");
        tyre.AddComponent<engine::Rigidbody2D>();
        // Only the holder is switched off. The bus stays active in itself, so a copy without that
        // parent shows at once.
        holder.SetActive(false);

        engine::GameObject& end = MakeObject("Road End", {12.0f, -4.0f});
        engine::GameObject& exit = MakeObject("Vehicle Exit", {8.0f, -4.0f});
        AddBox(exit, {1.0f, 4.0f}).isTrigger = true;
        exit.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
        exit.AddComponent<DestroyCloudsScript>();

        traffic = &cameraObject->AddComponent<VehicleAnimation>();
        traffic->vehiclesToInstantiate.emplace_back(&bus);
        traffic->box = &end;
        traffic->minY = -4.4f;
        traffic->maxY = -3.6f;
        // Equal limits leave nothing to chance: the next vehicle is due after exactly 1 s.
        traffic->minDelay = 1.0f;
        traffic->maxDelay = 1.0f;
        traffic->speed = 10.0f;
        traffic->wheelSpeed = -200.0f;
        Progress(0, 0, 0);
    }
    VehicleAnimation* traffic = nullptr;
};

TEST_F(TrafficTest, AVehicleSetsOffOnTheFirstFrameAndTheTriggerAtTheRoadsEndRemovesIt) {
    Begin();
    ASSERT_EQ(traffic->vehicle.size(), 1u);
    // A handle reads as empty once its object is destroyed, which the last checks rely on.
    engine::Handle<engine::GameObject> first = traffic->vehicle[0];
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->parent(), nullptr);
    const float y = first->transform().position().y;
    EXPECT_GE(y, -4.4f);
    EXPECT_LE(y, -3.6f);

    Frame();
    // Two frames of driving at 10 units per second: the one in Begin() and the one just run.
    EXPECT_NEAR(first->transform().position().x, -12.0f + 2.0f * 10.0f * kFrame, 1e-3f);
    auto* tyre = first->child(0)->GetComponent<engine::Rigidbody2D>();
    EXPECT_FLOAT_EQ(tyre->angularVelocity, -200.0f);

    Run(0.5f);
    EXPECT_EQ(traffic->vehicle.size(), 1u);
    Run(0.6f); // the next one after the delay
    ASSERT_EQ(traffic->vehicle.size(), 2u);
    engine::Handle<engine::GameObject> second = traffic->vehicle[1];

    Run(1.0f); // the first has driven 20 units, past the trigger at x = 8
    EXPECT_FALSE(first);
    // The removed vehicle has left the list too, so the second has moved up to index 0. The size
    // is not checked, as a third may have set off by now.
    ASSERT_FALSE(traffic->vehicle.empty());
    EXPECT_EQ(traffic->vehicle[0], second);
    EXPECT_TRUE(second);
}

} // namespace
} // namespace game::test

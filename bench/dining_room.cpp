// One headless frame of the real dining room ("7. Dining Room Scene", loaded from its scene file)
// while a bottle pours into a glass, the water dispenser fills its glass and tweens run (the bottle
// flying over the glass, tilting and straightening). The room is set going by touch through the
// automation driver, exactly as a script would; then every frame of the next three seconds is timed
// on its own. Reports the median and the 95th percentile per frame (target: median <= 1 ms), the share
// of timed frames in which a tween ran, and the heap allocations per frame over the timed frames.
#include "AllocationCounter.h"
#include "RealRoom.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr int kTimedFrames = 180;
const std::string kRoom = "7. Dining Room Scene";

// Opens the room, waits for its restore step, scrolls to the kitchen, uncaps a bottle, opens the
// dispenser's lever over the glass standing under its tap, and carries the bottle onto a glass, which
// takes it from the finger and starts the pour.
constexpr const char* kSetUp = R"(wait 1.5
drag -7.5,1 0.9,1
tap "Juice Cap 1"
wait 1.7
tap DiningWaterLever
wait 0.3
press "Juice Bottle 1"
move "/Kitchen Counter/Counter Top/Point1/glass" 0.4
release
)";

// The timed frames must have been the busy ones: the juice glass full, the dispenser's glass filled.
void CheckThePourAndTheFillRan(engine::World& world) {
    const engine::GameObject* juice = world.Find("Glass Juice 1");
    const engine::GameObject* water =
        world.Find("DiningWaterLever") ? world.Find("DiningGlassWater") : nullptr;
    const auto* juiceLevel = juice ? juice->GetComponent<engine::SpriteRenderer>() : nullptr;
    const auto* waterLevel = water ? water->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!juiceLevel || !waterLevel || juiceLevel->size.y < 0.3f || waterLevel->size.y < 0.2f) {
        std::cerr << "bench_dining_room: the pour or the fill did not run in the timed frames\n";
        std::exit(1);
    }
}

void BM_DiningRoomFrameWhilePouringAndFilling(benchmark::State& state) {
    bench::TimeRoomFrames(state, kRoom, "bench_dining_room", kSetUp, kTimedFrames, CheckThePourAndTheFillRan);
}

BENCHMARK(BM_DiningRoomFrameWhilePouringAndFilling)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

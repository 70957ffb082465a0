// One headless frame of the real wedding hall ("8. Wedding Scene", loaded from its scene file) while
// the fire crackers go off: the fuse lit by a tap, its flicker, the sizzle and the seven groups of
// bangs with their bursts of sparks, called by the box's clip. The room is set going by touch through
// the automation driver, in free play; then every frame of the next three seconds is timed on its own
// (the crackers' groups go off from 1.2 s to 3.9 s after the tap). Reports the median and the 95th
// percentile per frame (target: median <= 1 ms) and the heap allocations per frame.
#include "AllocationCounter.h"
#include "RealRoom.h"
#include "engine/core/Prefs.h"
#include "engine/render/ParticleSystem.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr int kTimedFrames = 180;
const std::string kRoom = "8. Wedding Scene";

// Free play (no intro holding the room still), then slide the view to the hall's left end and tap
// the fire-cracker box; the timed frames start a second into its launch.
constexpr const char* kSetUp = R"(setpref 8. Wedding SceneActivityNotComplete int 1
wait 1.6
drag px:100,560 px:900,560 0.3
drag px:100,560 px:900,560 0.3
tap "Fire Crackers"
wait 1.0
)";

// The timed frames must have been the busy ones: the last group's sparks went off.
void CheckTheCrackersWentOff(engine::World& world) {
    const engine::GameObject* last = world.Find("/Fire Crackers/Bursts/Burst 7.2");
    const auto* sparks = last ? last->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!sparks || !sparks->isAlive()) {
        std::cerr << "bench_wedding_hall: the fire crackers did not go off in the timed frames\n";
        std::exit(1);
    }
}

void BM_WeddingHallFrameDuringTheFireCrackers(benchmark::State& state) {
    bench::TimeRoomFrames(state, kRoom, "bench_wedding_hall", kSetUp, kTimedFrames, CheckTheCrackersWentOff);
}

BENCHMARK(BM_WeddingHallFrameDuringTheFireCrackers)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// One headless frame of the real salon ("3. Saloon Scene", loaded from its scene file) on a first visit,
// in its busiest moments of the hair job, reached by touch through the driver exactly as a script would:
// while the hair is lathered (the finger on the half-risen foam, its bubbles streaming, the water drops
// falling from the wet hair) and while it is dried (a dryer held still over the hair after one touch,
// its air puffing and its runs adding up, the drops still falling, the foam's mesh over the head). Each
// frame of those windows is timed on its own. Reports the median and the 95th percentile per frame
// (target: median <= 1 ms), the share of timed frames in which a tween ran, and the heap allocations
// per frame over the timed frames.
#include "AllocationCounter.h"
#include "RealRoom.h"
#include "engine/render/ParticleSystem.h"
#include "game/activities/salon/SaloonScript.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Drying lasts about a second from one touch: the timed frames stay within it.
constexpr int kDryingFrames = 50;
constexpr int kLatherFrames = 90;
const std::string kRoom = "3. Saloon Scene";
const std::string kLabel = "bench_salon";
const std::string kMan = "/SofaObject/Hair Seat/Point0/MaleCharacter 1";

// The hair job booked, paid and handed over, the man seated, his hair wet and shampooed; the finger
// then rubs the foam a little and stays on it.
constexpr const char* kToTheLather = R"script(wait 5.5
tap "/Reception/Computer"
wait 1.1
tap "/Canvas/Job PopUp/Hair Dry And Spa"
wait 1.1
tap "/Reception/Cash Machine"
wait 1.2
drag dollar "/Reception/Computer"
wait 1.6
tap "/Reception/Receipt"
wait 3
tap "/Main Camera/Checklist/Canvas/CheckList/Close Button"
wait 0.8
drag 3.9,4.3 -4.5,4.3
wait 0.3
drag "/MaleCharacter 1" "/SofaObject/Hair Seat"
wait 1.2
tap "/Shower"
wait 1.3
tap "/Shower"
wait 0.2
drag "/Shampoo Shelf/Shampoo Places/Point0/shampoo" "/SofaObject/Hair Seat/Point0/MaleCharacter 1/Bones/Hips/Spine/Neck/Head/HeadCollider"
wait 4.6
press "/SofaObject/Hair Seat/Point0/MaleCharacter 1/Body/foam (2)"
move 11.5,0.6 0.1
)script";

// ... the lather rubbed full and rinsed, the shower off; a dryer pressed and brought over the hair for
// one moved frame, then held still beside it: one drying run goes on by itself for about a second.
const std::string kToTheDrying = std::string(kToTheLather) + R"script(move 11.1,0.6 1
move 11.7,0.6 1
release
tap "/Shower"
wait 1.4
tap "/Shower"
wait 0.3
press "/Dryer Hook/Dryer Places/Point0/Dryer Pink"
move 10.4,0.2
move 9.0,2.4
)script";

bool Playing(engine::World& world, const std::string& path) {
    engine::GameObject* o = world.Find(path);
    auto* effect = o ? o->GetComponent<engine::ParticleSystem>() : nullptr;
    return effect && effect->isPlaying();
}

void CheckTheLatherRan(engine::World& world) {
    game::SaloonScript* salon = game::SaloonScript::instance.get();
    if (!salon || salon->shampooApplied || !Playing(world, kMan + "/Body/foam (2)/Lather Bubbles") ||
        !Playing(world, kMan + "/Bones/Hips/Spine/Neck/Head/waterDropletsPS")) {
        std::cerr << "bench_salon: the lathering did not run in the timed frames\n";
        std::exit(1);
    }
}

void CheckTheDryingRan(engine::World& world) {
    game::SaloonScript* salon = game::SaloonScript::instance.get();
    if (!salon || !salon->dragDryer || salon->counter < 0.3f || !Playing(world, "/Dryer Pink/Air Puffs") ||
        !Playing(world, kMan + "/Bones/Hips/Spine/Neck/Head/waterDropletsPS")) {
        std::cerr << "bench_salon: the drying did not run in the timed frames\n";
        std::exit(1);
    }
}

void BM_SalonFrameWhileLathering(benchmark::State& state) {
    bench::TimeRoomFrames(state, kRoom, kLabel, kToTheLather, kLatherFrames, CheckTheLatherRan);
}

void BM_SalonFrameWhileDrying(benchmark::State& state) {
    bench::TimeRoomFrames(state, kRoom, kLabel, kToTheDrying.c_str(), kDryingFrames, CheckTheDryingRan);
}

BENCHMARK(BM_SalonFrameWhileLathering)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SalonFrameWhileDrying)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

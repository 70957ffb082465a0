// One headless frame of the real boutique ("5. Boutique Scene", loaded from its scene file) while a
// dressed character is dragged: the woman is dressed from her rack and the crown put on her head by
// touch (through the driver exactly as a script would), then a finger carries her back and forth
// across the room, her outfit, its sleeves and legs and the crown following her. Each frame of the
// carry is timed on its own. Reports the median and the 95th percentile per frame (target: median
// <= 1 ms), the frames timed per run and the heap allocations per frame.
#include "AllocationCounter.h"
#include "RealRoom.h"
#include "engine/core/GameObject.h"
#include "game/input/ItemMover.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kTimedFrames = 241; // the press and the carry's four seconds
const std::string kRoom = "5. Boutique Scene";
const std::string kLabel = "bench_boutique";

// Free play (no intro holding the room), the woman in a new dress with the crown on.
constexpr const char* kDressAndPickUp = R"(setpref 5. Boutique SceneActivityNotComplete int 1
load "5. Boutique Scene"
wait 2.5
drag "Women Rack Garment 2" "FemaleCharacter 1"
drag Crown "/FemaleCharacter 1/Body/Head/Face/HeadArea"
wait 0.5
)";

// The carry, all of it timed: the woman picked up, the finger going to the left of the view and
// back, four seconds of moves, one a frame.
constexpr const char* kCarry = "press \"FemaleCharacter 1\"\nmove -6,-1 2\nmove 2,-1 2\n";

// The woman must be the carried item, in her new dress, for the frames to be the ones asked for.
void CheckCarried(engine::World& world) {
    engine::GameObject* woman = world.Find("FemaleCharacter 1");
    engine::GameObject* dress = world.Find("/FemaleCharacter 1/Body/Dress_2");
    if (!woman || game::ItemMover::selectedItem.get() != woman || !dress || !dress->activeSelf()) {
        std::cerr << "bench_boutique: the dressed woman was not carried in the timed frames\n";
        std::exit(1);
    }
}

void BM_BoutiqueFrameWhileADressedCharacterIsDragged(benchmark::State& state) {
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<std::size_t>(state.max_iterations) * kTimedFrames);
    const auto carry = engine::ScriptParser::Parse(kCarry);
    long long allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = bench::OpenRealRoom(kRoom, kLabel);
        engine::World& world = room->world();
        bench::PlayScript(world, kDressAndPickUp, kLabel);
        std::ostringstream out;
        std::ostringstream err;
        // The driver's moves run in frames the step below times one by one; what the driver itself does
        // between frames (turning the script into touches) is neither timed nor counted.
        engine::Driver driver(
            world,
            [&world, &frameMs, &allocated] {
                const long long before = bench::allocations.load();
                const auto start = std::chrono::steady_clock::now();
                world.Step(bench::kFrame);
                const auto end = std::chrono::steady_clock::now();
                allocated += bench::allocations.load() - before;
                frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
                return true;
            },
            bench::kFrame, out, err);
        state.ResumeTiming();
        const int status = driver.Run(carry.commands);
        state.PauseTiming();
        if (status != 0) {
            std::cerr << "bench_boutique: the carry failed: " << err.str() << "\n";
            std::exit(1);
        }
        CheckCarried(world);
        room.reset(); // closes the room and removes its data folder, untimed
        state.ResumeTiming();
    }
    bench::ReportFrames(state, frameMs, allocated);
    state.counters["frames"] = static_cast<double>(frameMs.size()) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_BoutiqueFrameWhileADressedCharacterIsDragged)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

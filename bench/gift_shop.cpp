// One headless frame of the real gift shop ("4. Gift Scene", loaded from its scene file) on a first
// visit, in the two busiest moments of its checklist: the intro (the list comes down, pulses, waits and
// flies into its button, 3 s from StartGame) and a tick (a bouquet made by touch, through the driver
// exactly as a script would: the list opens over the frozen room and the mark pops and settles, 3 s).
// Each frame of those windows is timed on its own. Reports the median and the 95th percentile per
// frame (target: median <= 1 ms), the share of timed frames in which a tween ran, and the heap
// allocations per frame over the timed frames.
#include "AllocationCounter.h"
#include "RealRoom.h"
#include "game/activities/giftshop/GiftScript.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr int kTimedFrames = 180;
const std::string kRoom = "4. Gift Scene";
const std::string kLabel = "bench_gift_shop";

// Up to StartGame: the intro starts two seconds after the room's first frame.
constexpr const char* kToTheIntro = "wait 1.98\n";
// After the intro, a flower and a ribbon on the wrapper: the bouquet is made, its tick is reported and
// the list opens for it a second later.
constexpr const char* kToATick = R"(wait 5.5
drag "Flower Rose" "/Work Table/Table Places/Wrapper Place/Point0/Bouquet Wrapper/Flower Slot"
wait 0.2
press "Ribbon Red"
move "/Work Table/Table Places/Wrapper Place/Point0/Bouquet Wrapper/Ribbon Slot" 0.4
release
wait 0.3
)";

// The timed frames must have been the busy ones.
void CheckTheIntroRan(engine::World&) {
    game::GiftScript* shop = game::GiftScript::instance.get();
    if (!shop || !shop->checklist.introDone()) {
        std::cerr << "bench_gift_shop: the intro did not run in the timed frames\n";
        std::exit(1);
    }
}

void CheckTheTickRan(engine::World&) {
    game::GiftScript* shop = game::GiftScript::instance.get();
    engine::GameObject* mark =
        shop && !shop->checklist.checkListTask.empty() && shop->checklist.checkListTask[0]
            ? shop->checklist.checkListTask[0]->child(0)
            : nullptr;
    if (!mark || mark->transform().localScale().x < 0.29f || !shop->checklist.checkList->activeSelf()) {
        std::cerr << "bench_gift_shop: the tick did not run in the timed frames\n";
        std::exit(1);
    }
}

void BM_GiftShopFrameDuringTheIntro(benchmark::State& state) {
    bench::TimeRoomFrames(state, kRoom, kLabel, kToTheIntro, kTimedFrames, CheckTheIntroRan);
}

void BM_GiftShopFrameDuringATick(benchmark::State& state) {
    bench::TimeRoomFrames(state, kRoom, kLabel, kToATick, kTimedFrames, CheckTheTickRan);
}

BENCHMARK(BM_GiftShopFrameDuringTheIntro)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GiftShopFrameDuringATick)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

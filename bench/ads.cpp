// The game's own advertisements, with the house SDK and the game's prefabs, driven by the game's
// wrapper as the menu starts it. BM_AdsIdleFrame: a frame with the banner up and an interstitial
// loaded, waiting (target: allocations per frame 0). BM_InterstitialFrame: a frame with a
// full-screen advertisement up (target: allocations per frame 0 once warm). BM_InterstitialShowAndClose:
// showing one (its prefab copied over the game) and closing it by its button, which loads the next
// unit (target: well inside one frame, so the close button answers on the next frame, far below
// 100 ms).
#include "engine/ads/Ads.h"

#include "AllocationCounter.h"
#include "engine/ads/HouseAd.h"
#include "engine/ads/HouseAdSdk.h"
#include "engine/ads/HouseAdView.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/state/SharedState.h"

#include <benchmark/benchmark.h>
#include <memory>

using bench::allocations;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct AdsWorld {
    std::unique_ptr<engine::World> world;
    engine::HouseAdSdk* sdk = nullptr;
};

// A camera, the house SDK and the wrapper, started, with its banner and first interstitial loaded.
AdsWorld StartedWorld() {
    game::ResetForNewLaunch();
    AdsWorld w;
    w.world = std::make_unique<engine::World>();
    engine::World& world = *w.world;
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0.0f, 0.0f, engine::kCameraDepth});
    camera.AddComponent<engine::Camera>();
    auto house = std::make_unique<engine::HouseAdSdk>(world);
    w.sdk = house.get();
    w.sdk->settings().closeAfterSeconds = 1e9f; // up for as long as the benchmark runs
    world.AddService(std::make_unique<engine::Ads>(world, std::move(house)));
    auto& wrapper = world.CreateObject("MobAdsNetwork").AddComponent<game::MobAdsNetwork>();
    wrapper.InterstitialIds = {"Salon", "Bakery", "Boutique"};
    wrapper.rewardedAdUsed = false;
    wrapper.PackageName = "com.playtown.kids";
    world.Step(kFrame);
    wrapper.InitializeAds();
    for (int i = 0; i < 10; ++i) {
        world.Step(kFrame);
    }
    return w;
}

template <class Step> void CountAllocations(benchmark::State& state, Step step) {
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}

void BM_AdsIdleFrame(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    AdsWorld w = StartedWorld();
    CountAllocations(state, [&] { w.world->Step(kFrame); });
    state.counters["banner_up"] = game::MobAdsNetwork::bannerView->isShowing() ? 1 : 0;
    state.counters["interstitial_loaded"] = game::MobAdsNetwork::interstitial->IsLoaded() ? 1 : 0;
}
BENCHMARK(BM_AdsIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_InterstitialFrame(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    AdsWorld w = StartedWorld();
    game::MobAdsNetwork::instance->ShowInterstitial();
    for (int i = 0; i < 60; ++i) {
        w.world->Step(kFrame);
    }
    CountAllocations(state, [&] { w.world->Step(kFrame); });
    state.counters["showing"] = game::MobAdsNetwork::interstitial->isShowing() ? 1 : 0;
}
BENCHMARK(BM_InterstitialFrame)->Unit(benchmark::kMicrosecond);

void BM_InterstitialShowAndClose(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    AdsWorld w = StartedWorld();
    for (auto _ : state) {
        game::MobAdsNetwork::instance->ShowInterstitial();
        auto& shown = static_cast<engine::HouseAd&>(*game::MobAdsNetwork::interstitial);
        shown.view()->GetComponent<engine::HouseAdView>()->closeButton->Click();
        state.PauseTiming();
        w.world->Step(kFrame); // the next unit's answer
        w.world->Step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InterstitialShowAndClose)->Unit(benchmark::kMillisecond);

} // namespace

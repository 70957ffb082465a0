#pragma once

#include "engine/ads/Ads.h"
#include "engine/ads/RecordingAdSdk.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/state/WayOut.h"
#include "support/FreshLaunch.h"
#include "support/WorldFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace game::test {

// A world with the tests' recording SDK, the run's advertisement wrapper (three interstitial units)
// and a stand-in for the grown-up gate that keeps what it was handed instead of asking.
class AdsFixture : private support::FreshLaunch, public support::WorldFixture {
protected:
    AdsFixture()
        : gamesGate(WayOut::InstallGate([this](engine::World&, std::function<void()> action) {
              gated.push_back(std::move(action));
              return true;
          })) {}
    ~AdsFixture() override { WayOut::InstallGate(gamesGate); }

    engine::RecordingAdSdk& Sdk() {
        return static_cast<engine::RecordingAdSdk&>(world().service<engine::Ads>().sdk());
    }
    engine::Prefs& Prefs() { return world().service<engine::Prefs>(); }

    MobAdsNetwork& MakeWrapper(const std::string& name = "MobAdsNetwork") {
        engine::GameObject& object = Make(name);
        auto& wrapper = object.AddComponent<MobAdsNetwork>();
        wrapper.InterstitialIds = {"Salon", "Bakery", "Boutique"};
        wrapper.PackageName = "com.playtown.kids";
        return wrapper;
    }

    // The wrapper started and the SDK's answer in: the three advertisements are loading.
    MobAdsNetwork& ReadyWrapper() {
        MobAdsNetwork& wrapper = MakeWrapper();
        Step();
        wrapper.InitializeAds();
        Step();
        return wrapper;
    }

    // The unit of each request, in order.
    std::vector<std::string> RequestedUnits(engine::AdFormat format) {
        std::vector<std::string> units;
        for (const auto& r : Sdk().requests()) {
            if (r.format == format) {
                units.push_back(r.unitId);
            }
        }
        return units;
    }

    WayOut::Gate gamesGate;
    std::vector<std::function<void()>> gated;
};

} // namespace game::test

#pragma once

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdUnit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/state/SharedState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AdSdk;
}

namespace game {

// The game's advertisement wrapper: one for the whole run (the first one made; a later one destroys
// itself), kept across scenes. It starts the advertising SDK once, loads a banner, an interstitial
// and a rewarded advertisement ahead of time, shows them when asked, and loads the next one after
// each was shown or failed. Interstitial units are used in turn. Every request asks for
// non-personalised advertisements ("npa" = "1") unless a grown-up consented ("ConsentSet" = 1, which
// only the consent panel behind the grown-up gate writes). A tap on an advertisement leaves the game
// only through the grown-up gate (the wrapper installs it as the SDK's leave guard).
class MobAdsNetwork : public engine::Behaviour {
public:
    static engine::Handle<MobAdsNetwork> instance;

    std::string BannerID = "Banner";
    std::vector<std::string> InterstitialIds; // at least one
    std::string RewardedVideoId = "Rewarded";
    std::string PackageName;
    bool bannerUsed = true;
    bool intersitialUsed = true;
    bool rewardedAdUsed = true;

    bool initialized = false;
    int interstitialCounter = -1; // index into InterstitialIds of the interstitial last loaded

    // Shared for the run; see SharedState.
    static inline std::shared_ptr<engine::AdUnit>& bannerView = sharedState.bannerView;
    static inline std::shared_ptr<engine::AdUnit>& interstitial = sharedState.interstitial;
    static inline std::shared_ptr<engine::AdUnit>& rewardedAd = sharedState.rewardedAd;

    std::function<void()> successAction;
    std::function<void()> failAction;

    // After this many failed loads in a row the wrapper stops asking until it is next asked to show:
    // a unit that never fills must not become a request every frame.
    static constexpr int kRewardedFailuresInARow = 3;

    void Awake() override;
    void Start() override;

    void InitializeAds();
    engine::AdRequest CreateAdRequest() const;
    void loadBanner();
    void showBanner();
    void HideBanner();
    void LoadInterstitial(int id);
    void LoadInterstitial();
    void ShowInterstitial();
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    void RateUs();
    // The consent panel changed "ConsentSet": the mediation partner hears it, and what is loaded
    // already is asked for again, so the next advertisement follows the new answer.
    void ConsentChanged();

    bool isInitializing() const { return initializing_; }

protected:
    void OnDestroy() override;

private:
    engine::AdSdk& Sdk() const;
    bool ConsentGiven() const;
    void AdsInitialized();
    void LoadInterstitialUnit(int id);
    // The unit after the last one loaded, back to the first after the last.
    int NextIndex() const;
    void Unsubscribe(const std::shared_ptr<engine::AdUnit>& unit);

    bool initializing_ = false;
    bool bannerHidden_ = false; // the last word of the scenes was HideBanner
    int interstitialFailuresInARow_ = 0;
    int rewardedFailuresInARow_ = 0;
    bool mine_ = false; // this is the run's wrapper (not a second one going away)
};

} // namespace game

/*
 * Keeps one banner, one interstitial and one rewarded unit supplied from the SDK and reads the
 * consent preference afresh for each request. InitializeAds passes on the consent and starts the
 * SDK; its callback, AdsInitialized, makes the first loads, and from then on the handlers attached
 * to a unit decide when the next one is requested. Each load follows the same order: unsubscribe
 * from the old unit, destroy it, create a new one, attach handlers, then call LoadAd. The unit
 * pointers are static references into shared state, so only the wrapper with mine_ set may tear
 * them down.
 */
#include "game/ads/MobAdsNetwork.h"

#include "engine/ads/Ads.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/driver/ComponentState.h"
#include "engine/platform/Log.h"
#include "game/state/GameManager.h"
#include "game/state/WayOut.h"

namespace game {

engine::Handle<MobAdsNetwork> MobAdsNetwork::instance;

namespace {

// Event handlers are added with the wrapper as owner and these ids, so one call removes them all.
enum EventId { kLoaded, kFailedToLoad, kOpening, kClosed, kLeftApplication, kFailedToShow, kRewardEarned };

// Takes the pointer by reference, so the shared slot itself ends up empty. Call Unsubscribe first,
// as the callers here do, so that nothing raised by Destroy reaches this wrapper's handlers.
void Release(std::shared_ptr<engine::AdUnit>& unit) {
    if (unit) {
        unit->Destroy();
        unit.reset();
    }
}

} // namespace

engine::AdSdk& MobAdsNetwork::Sdk() const {
    return world().service<engine::Ads>().sdk();
}

void MobAdsNetwork::Awake() {
    if (instance && instance.get() != this) {
        world().Destroy(gameObject()); // the first wrapper of the run stays
        return;
    }
    instance = engine::Handle<MobAdsNetwork>(this);
    // Set only past the duplicate check above. A second wrapper leaves with mine_ false, so its
    // OnDestroy touches neither the shared units nor the leave guard.
    mine_ = true;
    world().DontDestroyOnLoad(gameObject());
    // Nothing an advertisement opens is reached without a grown-up.
    engine::World& w = world();
    // The guard captures the world, not this wrapper, and stays installed in the SDK until
    // OnDestroy replaces it with an empty function.
    Sdk().SetLeaveGuard(
        [&w](std::function<void()> leave) { return WayOut::AfterGrownUpGate(w, std::move(leave)); });
}

// Only checks and logs the configuration. The SDK is not started here; that takes a call to
// InitializeAds.
void MobAdsNetwork::Start() {
    if (initialized) {
        return;
    }
    if (PackageName.empty()) {
        engine::Log::Error("Enter a valid package name in inspector view!");
    } else {
        engine::Log::Info("Package Name IS :" + PackageName);
    }
}

void MobAdsNetwork::OnDestroy() {
    if (!mine_) {
        return;
    }
    // Iterates over the addresses of the slots, not copies of the pointers, because Release has to
    // empty the shared slots themselves.
    for (auto* unit : {&bannerView, &interstitial, &rewardedAd}) {
        Unsubscribe(*unit);
        Release(*unit);
    }
    // The service is looked up with findService and tested, so the guard is cleared only if the
    // ads service can still be found at this point.
    if (auto* ads = world().findService<engine::Ads>()) {
        ads->sdk().SetLeaveGuard({});
    }
    mine_ = false;
}

// A missing key and a stored 0 both give false; only a stored 1 gives true. Having no answer is
// therefore treated like a refusal.
bool MobAdsNetwork::ConsentGiven() const {
    const auto& prefs = world().service<engine::Prefs>();
    return prefs.HasKey("ConsentSet") && prefs.GetInt("ConsentSet") == 1;
}

void MobAdsNetwork::InitializeAds() {
    // Once per run: a second call while the SDK is still starting waits for the same answer.
    if (initialized || initializing_) {
        return;
    }
    initializing_ = true;
    // The consent goes to the SDK before Initialize, so the start already runs under the current
    // answer.
    Sdk().SetMediationConsent(ConsentGiven());
    engine::Handle<MobAdsNetwork> self(this);
    // The callback holds a handle, not a bare this, because the wrapper may be gone by the time
    // the SDK answers.
    Sdk().Initialize([self] {
        if (self) {
            self->AdsInitialized();
        }
    });
}

void MobAdsNetwork::AdsInitialized() {
    initializing_ = false;
    initialized = true;
    Sdk().SetApplicationMuted(!GameManager::soundState); // the banner may show as soon as it loads
    if (intersitialUsed) {
        LoadInterstitial(0);
    }
    if (bannerUsed) {
        loadBanner();
    }
    if (rewardedAdUsed) {
        CreateAndLoadRewardedAd();
    }
    // LoadInterstitial(0) already records index 0. When interstitials are switched off or the list
    // is empty, this line moves the counter from its initial -1 to 0.
    interstitialCounter = 0;
    Sdk().SetPauseAppDuringAds(true);
}

engine::AdRequest MobAdsNetwork::CreateAdRequest() const {
    engine::AdRequest request;
    request.AddKeyword("game");
    if (!ConsentGiven()) {
        request.AddExtra("npa", "1"); // declined or never asked: non-personalised only
    }
    return request;
}

// Clears all seven events whatever the kind of unit, although a banner, for example, never gets
// the reward handler. A null unit is normal: it is what the first load finds.
void MobAdsNetwork::Unsubscribe(const std::shared_ptr<engine::AdUnit>& unit) {
    if (!unit) {
        return;
    }
    unit->OnAdLoaded.RemoveAll(this);
    unit->OnAdFailedToLoad.RemoveAll(this);
    unit->OnAdOpening.RemoveAll(this);
    unit->OnAdClosed.RemoveAll(this);
    unit->OnAdLeavingApplication.RemoveAll(this);
    unit->OnAdFailedToShow.RemoveAll(this);
    unit->OnUserEarnedReward.RemoveAll(this);
}

void MobAdsNetwork::loadBanner() {
    Unsubscribe(bannerView);
    Release(bannerView);
    bannerView = Sdk().CreateBanner(BannerID, engine::AdPosition::Top);
    // The hidden state belongs to the wrapper, not to the unit, so it has to be applied to each
    // new banner, and before LoadAd so that it holds when the advertisement arrives.
    if (bannerHidden_) {
        bannerView->Hide();
    }
    bannerView->OnAdLoaded.Add(this, kLoaded, [] { engine::Log::Info("HandleAdLoaded event received"); });
    bannerView->OnAdFailedToLoad.Add(this, kFailedToLoad, [](const std::string& message) {
        engine::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
    });
    bannerView->OnAdOpening.Add(this, kOpening, [] { engine::Log::Info("HandleAdOpened event received"); });
    bannerView->OnAdClosed.Add(this, kClosed, [] { engine::Log::Info("HandleAdClosed event received"); });
    bannerView->OnAdLeavingApplication.Add(
        this, kLeftApplication, [] { engine::Log::Info("HandleAdLeftApplication event received"); });
    bannerView->LoadAd(CreateAdRequest());
}

void MobAdsNetwork::showBanner() {
    Sdk().SetApplicationMuted(!GameManager::soundState);
    // Cleared even when there is no banner yet, so one created later is not hidden by an old
    // request.
    bannerHidden_ = false;
    if (bannerView) {
        bannerView->Show();
    }
}

void MobAdsNetwork::HideBanner() {
    // Kept for a banner still to come: a scene that wants none asked before the SDK had answered.
    bannerHidden_ = true;
    if (bannerView) {
        bannerView->Hide();
    }
}

// The empty check must come first: NextIndex returns 0 for an empty list, and LoadInterstitialUnit
// would then index into nothing. With three units and the counter at 2, an id of 7 becomes 0.
void MobAdsNetwork::LoadInterstitial(int id) {
    if (InterstitialIds.empty()) {
        engine::Log::Error("MobAdsNetwork::LoadInterstitial(): no interstitial units; nothing loads");
        return;
    }
    // An index outside the list means the unit after the last one loaded.
    if (id < 0 || id >= static_cast<int>(InterstitialIds.size())) {
        id = NextIndex();
    }
    LoadInterstitialUnit(id);
}

void MobAdsNetwork::LoadInterstitial() {
    if (!InterstitialIds.empty()) {
        LoadInterstitial(NextIndex());
    }
}

// With three units the counter values -1, 0, 1 and 2 give 0, 1, 2 and 0.
int MobAdsNetwork::NextIndex() const {
    const int next = interstitialCounter + 1;
    return next < 0 || next >= static_cast<int>(InterstitialIds.size()) ? 0 : next;
}

// The id must already be a valid index. The counter is stored before the load, so a failure or a
// close moves on from this unit and not from the one before it.
void MobAdsNetwork::LoadInterstitialUnit(int id) {
    interstitialCounter = id;
    Unsubscribe(interstitial);
    Release(interstitial);
    interstitial = Sdk().CreateInterstitial(InterstitialIds[static_cast<std::size_t>(id)]);
    engine::Handle<MobAdsNetwork> self(this);
    interstitial->OnAdLoaded.Add(this, kLoaded, [self] {
        engine::Log::Info("HandleInterstitialLoaded event received");
        if (self) {
            self->interstitialFailuresInARow_ = 0;
        }
    });
    interstitial->OnAdFailedToLoad.Add(this, kFailedToLoad, [self](const std::string& message) {
        engine::Log::Info("HandleInterstitialFailedToLoad event received with message: " + message);
        if (!self) {
            return;
        }
        self->Unsubscribe(interstitial);
        // A unit that did not fill is followed by the next one at once, but one round of failures
        // is enough: the next ShowInterstitial starts another.
        if (++self->interstitialFailuresInARow_ >= static_cast<int>(self->InterstitialIds.size())) {
            engine::Log::Warning(
                "MobAdsNetwork: every interstitial unit failed; trying again when one is due");
            return;
        }
        self->LoadInterstitial();
    });
    interstitial->OnAdOpening.Add(this, kOpening,
                                  [] { engine::Log::Info("HandleInterstitialOpened event received"); });
    interstitial->OnAdClosed.Add(this, kClosed, [self] {
        engine::Log::Info("HandleInterstitialClosed event received");
        if (self) {
            self->Unsubscribe(interstitial);
            self->LoadInterstitial(); // the next loading screen finds a fresh one from the next unit
        }
    });
    interstitial->OnAdLeavingApplication.Add(this, kLeftApplication, [] {
        engine::Log::Info("HandleInterstitialLeftApplication event received");
    });
    interstitial->LoadAd(CreateAdRequest());
}

// Shows only what is already loaded. A load started from here is not shown when it arrives; it
// waits for the next call.
void MobAdsNetwork::ShowInterstitial() {
    if (!interstitial) {
        return;
    }
    if (interstitial->IsLoaded()) {
        Sdk().SetApplicationMuted(!GameManager::soundState);
        interstitial->Show();
        return;
    }
    // Nothing to show now. After a round of failures nothing is loading any more: ask again, for
    // the next time one is due.
    if (!interstitial->isLoading() && !interstitial->isShowing() &&
        interstitialFailuresInARow_ >= static_cast<int>(InterstitialIds.size())) {
        // Without this reset the next failure with three units would count as the fourth and end
        // the new round after a single unit.
        interstitialFailuresInARow_ = 0;
        LoadInterstitial();
    }
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    Unsubscribe(rewardedAd);
    Release(rewardedAd);
    rewardedAd = Sdk().CreateRewarded(RewardedVideoId);
    engine::Handle<MobAdsNetwork> self(this);
    rewardedAd->OnAdLoaded.Add(this, kLoaded, [self] {
        engine::Log::Info("RewardedAdLoaded event received");
        if (self) {
            self->rewardedFailuresInARow_ = 0;
        }
    });
    rewardedAd->OnAdFailedToLoad.Add(this, kFailedToLoad, [self](const std::string& message) {
        if (self) {
            self->Unsubscribe(rewardedAd);
            // The same unit is asked for each time: failures one and two reload at once, and the
            // third stops until ShowRewardedAd resets the count.
            if (++self->rewardedFailuresInARow_ < kRewardedFailuresInARow) {
                self->CreateAndLoadRewardedAd();
            }
        }
        engine::Log::Info("RewardedAdFailedToLoad event received with message: " + message);
    });
    rewardedAd->OnAdOpening.Add(this, kOpening,
                                [] { engine::Log::Info("RewardedAdOpening event received"); });
    rewardedAd->OnAdFailedToShow.Add(this, kFailedToShow, [self](const std::string& message) {
        if (self) {
            self->Unsubscribe(rewardedAd);
            // The caller hears of the failure before the replacement is requested.
            if (self->failAction) {
                self->failAction();
            }
            self->CreateAndLoadRewardedAd();
        }
        engine::Log::Info("RewardedAdFailedToShow event received with message: " + message);
    });
    rewardedAd->OnUserEarnedReward.Add(this, kRewardEarned, [self] {
        if (self && self->successAction) {
            self->successAction();
        }
    });
    // Closing only prepares the next advertisement. The reward has to be reported before this,
    // since Unsubscribe drops its handler as well.
    rewardedAd->OnAdClosed.Add(this, kClosed, [self] {
        if (self) {
            self->Unsubscribe(rewardedAd);
            self->CreateAndLoadRewardedAd();
        }
        engine::Log::Info("RewardedAdClosed event received");
    });
    rewardedAd->LoadAd(CreateAdRequest());
}

// The callbacks are stored before Show because the event handlers read them from these fields, and
// each call replaces the previous pair. With nothing loaded, Fail runs before this method returns.
void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (rewardedAd && rewardedAd->IsLoaded()) {
        Sdk().SetApplicationMuted(!GameManager::soundState);
        rewardedAd->Show();
        return;
    }
    if (failAction) {
        failAction();
    }
    // After the failures in a row stopped the retries, this asks again.
    if (initialized && (!rewardedAd || !rewardedAd->isLoading())) {
        rewardedFailuresInARow_ = 0;
        CreateAndLoadRewardedAd();
    }
}

void MobAdsNetwork::RateUs() {
    (void)WayOut::OpenStorePage(world(), PackageName);
}

void MobAdsNetwork::ConsentChanged() {
    Sdk().SetMediationConsent(ConsentGiven());
    if (!initialized) {
        return; // the first requests will carry the answer
    }
    // A unit on screen is left alone; its close handler requests the next one, which reads the new
    // answer. Passing the current counter reloads the same unit, so a consent change does not
    // advance the turn.
    if (interstitial && !interstitial->isShowing()) {
        LoadInterstitial(interstitialCounter);
    }
    if (bannerView) {
        loadBanner();
    }
    if (rewardedAd && !rewardedAd->isShowing()) {
        CreateAndLoadRewardedAd();
    }
}

namespace {
// The units are static and may be null at any time, so each entry tests its pointer first.
const bool dumped =
    engine::RegisterComponentState<MobAdsNetwork>([](const MobAdsNetwork& m, nlohmann::json& state) {
        state["isInstance"] = MobAdsNetwork::instance.get() == &m;
        state["isInitializing"] = m.isInitializing();
        state["interstitialUnit"] = MobAdsNetwork::interstitial ? MobAdsNetwork::interstitial->unitId() : "";
        state["interstitialLoaded"] = MobAdsNetwork::interstitial && MobAdsNetwork::interstitial->IsLoaded();
        state["bannerShowing"] = MobAdsNetwork::bannerView && MobAdsNetwork::bannerView->isShowing();
    });
// The strings are independent of the member names: renaming a member leaves them unchanged,
// including the spelling "intersitialUsed".
const bool registered = engine::RegisterType<MobAdsNetwork, engine::Behaviour>("MobAdsNetwork", [](auto& t) {
    t.field("BannerID", &MobAdsNetwork::BannerID);
    t.field("InterstitialIds", &MobAdsNetwork::InterstitialIds);
    t.field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId);
    t.field("PackageName", &MobAdsNetwork::PackageName);
    t.field("bannerUsed", &MobAdsNetwork::bannerUsed);
    t.field("intersitialUsed", &MobAdsNetwork::intersitialUsed);
    t.field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed);
    t.field("initialized", &MobAdsNetwork::initialized);
    t.field("interstitialCounter", &MobAdsNetwork::interstitialCounter);
    t.op("InitializeAds", &MobAdsNetwork::InitializeAds);
    t.op("ShowInterstitial", &MobAdsNetwork::ShowInterstitial);
    t.op("showBanner", &MobAdsNetwork::showBanner);
    t.op("HideBanner", &MobAdsNetwork::HideBanner);
    t.op("RateUs", &MobAdsNetwork::RateUs);
});
} // namespace

} // namespace game

#pragma once

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdUnit.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// An advertising SDK as the game sees one: initialised once with a completion callback, told the
// player's consent for the mediation partner, and making banner, interstitial and rewarded
// advertisements (AdUnit) for ad units. Implementations: HouseAdSdk (the default: the game's own
// pictures, nothing leaves the device) and RecordingAdSdk (tests). A platform SDK's adapter would be
// a third.
//
// Every answer comes in a later frame (Step, run by the Ads service after the behaviours' Update),
// never inside the call that asked, so a handler that loads again at once cannot recurse.
//
// Nothing leaves the app on a tap on an advertisement without the leave guard: the SDK hands the
// guard the step that would leave (open the advertiser's page), and the guard decides whether and
// when it runs. Without a guard nothing opens.
class AdSdk {
public:
    // Runs `leave` now, later or never; returns whether it may still run.
    using LeaveGuard = std::function<bool(std::function<void()> leave)>;

    struct RecordedRequest {
        AdFormat format;
        std::string unitId;
        AdRequest request;
    };

    AdSdk() = default;
    virtual ~AdSdk() = default;
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    // Starts the SDK; `onComplete` runs in a later frame. Every call is counted and answered.
    void Initialize(std::function<void()> onComplete);
    int initializeCalls() const { return initializeCalls_; }
    bool isInitialized() const { return initialized_; }

    // The consent flag handed to the mediation partner (personalised advertising allowed).
    void SetMediationConsent(bool consent) { mediationConsent_ = consent; }
    bool mediationConsent() const { return mediationConsent_; }
    // The app's sound is off: advertisements make no sound either.
    void SetApplicationMuted(bool muted) { applicationMuted_ = muted; }
    bool applicationMuted() const { return applicationMuted_; }
    // Pauses the app while a full-screen advertisement covers it (a platform option).
    void SetPauseAppDuringAds(bool pause) { pauseAppDuringAds_ = pause; }
    bool pauseAppDuringAds() const { return pauseAppDuringAds_; }

    std::shared_ptr<AdUnit> CreateBanner(std::string unitId, AdPosition position);
    std::shared_ptr<AdUnit> CreateInterstitial(std::string unitId);
    std::shared_ptr<AdUnit> CreateRewarded(std::string unitId);

    // Every request made so far, in order.
    const std::vector<RecordedRequest>& requests() const { return requests_; }
    // The advertisements made so far that still exist (destroyed ones included until released).
    std::vector<std::shared_ptr<AdUnit>> units() const;
    // Calls `f(AdUnit&)` for each of them, allocating nothing (the SDK's step runs every frame).
    // `f` may make new units (a closed one loads the next): by index, so the list may grow meanwhile.
    template <class F> void ForEachUnit(F&& f) const {
        for (std::size_t i = 0; i < units_.size(); ++i) {
            if (const std::shared_ptr<AdUnit> unit = units_[i].lock()) {
                f(*unit);
            }
        }
    }

    void SetLeaveGuard(LeaveGuard guard) { leaveGuard_ = std::move(guard); }
    // Hands `leave` to the guard; without one it never runs.
    bool AskToLeave(std::function<void()> leave);

    // Runs the answers queued before this frame, then the implementation's own step.
    void Step(World& world);
    // Queues an answer for the next Step.
    void Later(std::function<void()> action) { later_.push_back(std::move(action)); }

    void RecordRequest(const AdUnit& unit, const AdRequest& request);

protected:
    virtual std::shared_ptr<AdUnit> MakeUnit(AdFormat format, std::string unitId, AdPosition position) = 0;
    virtual void Update(World&) {}

private:
    std::shared_ptr<AdUnit> Keep(std::shared_ptr<AdUnit> unit);

    std::vector<RecordedRequest> requests_;
    std::vector<std::weak_ptr<AdUnit>> units_;
    std::vector<std::function<void()>> later_;
    std::vector<std::function<void()>> due_; // being answered in this step
    LeaveGuard leaveGuard_;
    int initializeCalls_ = 0;
    bool initialized_ = false;
    bool mediationConsent_ = false;
    bool pauseAppDuringAds_ = false;
    bool applicationMuted_ = false;
};

} // namespace engine

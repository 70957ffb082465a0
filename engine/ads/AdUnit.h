#pragma once

#include "engine/ads/AdRequest.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine {

class AdSdk;

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };
// Where a banner sits on the screen.
enum class AdPosition { Top = 0, Bottom = 1 };
template <> struct EnumNames<AdFormat> {
    static constexpr EnumName names[] = {{"Banner", AdFormat::Banner},
                                         {"Interstitial", AdFormat::Interstitial},
                                         {"Rewarded", AdFormat::Rewarded}};
};

// One advertisement of an advertising SDK: a banner, an interstitial or a rewarded advertisement for
// one ad unit. It is loaded with a request, shown, hidden (banners) and destroyed; what happens to
// it is told through its events, which the SDK raises in a later frame than the call that caused
// them (never inside LoadAd or Show), as a platform SDK calls back.
//
// Interstitials and rewarded advertisements are used once: showing one uses it up (IsLoaded is false
// from then on) and a new one is loaded after it closes. A destroyed unit raises no event any more,
// so a late answer to an old request cannot reach whoever has moved on to a new unit.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    AdUnit(AdSdk& sdk, AdFormat format, std::string unitId);
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }

    // Asks for an advertisement; the SDK keeps a record of every request (AdSdk::requests).
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    // An interstitial or rewarded advertisement shows only when loaded (a rewarded one that is not
    // reports failing to show); a banner shows whenever it exists and appears once it has loaded.
    void Show();
    void Hide();
    void Destroy();
    bool isShowing() const { return showing_; }
    bool isHidden() const { return hidden_; }
    bool isDestroyed() const { return destroyed_; }
    bool isLoading() const { return loading_; }

    // Events, as the platform SDKs name them.
    Event<> OnAdLoaded;
    Event<std::string> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;
    Event<> OnAdLeavingApplication;
    Event<std::string> OnAdFailedToShow; // rewarded only
    Event<> OnUserEarnedReward;          // rewarded only

    // The outcomes, raised by the SDK (and by tests driving the recording SDK). Each does nothing on
    // a destroyed unit.
    void ReportLoaded();
    void ReportFailedToLoad(const std::string& message);
    void ReportClosed();
    void ReportLeavingApplication();
    void ReportFailedToShow(const std::string& message);
    void ReportRewardEarned();

protected:
    // What an implementation does on top of the bookkeeping above.
    virtual void DoLoad(const AdRequest&) {}
    virtual void DoShow() {}
    virtual void DoHide() {}
    virtual void DoDestroy() {}

    AdSdk& sdk() const { return sdk_; }

private:
    std::shared_ptr<AdUnit> KeepAlive();

    AdSdk& sdk_;
    AdFormat format_;
    std::string unitId_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

} // namespace engine

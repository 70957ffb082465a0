/*
 * Holds the state of one advertisement and turns calls and outcomes into events. LoadAd, Show and
 * Hide check the flags, change them and then run the implementation's Do hook; the Report methods
 * change them and raise an event. The flags change before the event goes out, so a handler that
 * calls back in sees the new state. Once destroyed_ is set, these methods return without effect.
 */
#include "engine/ads/AdUnit.h"

#include "engine/ads/AdSdk.h"

namespace engine {

AdUnit::AdUnit(AdSdk& sdk, AdFormat format, std::string unitId)
    : sdk_(sdk), format_(format), unitId_(std::move(unitId)) {}

std::shared_ptr<AdUnit> AdUnit::KeepAlive() {
    // A handler may drop the last owner (the game replaces its unit when one closes or fails): the
    // unit lives on until the event it raises has reached every handler.
    return weak_from_this().lock();
}

void AdUnit::LoadAd(const AdRequest& request) {
    if (destroyed_) {
        return;
    }
    sdk_.RecordRequest(*this, request);
    loading_ = true;
    // A new request makes an advertisement already loaded unavailable until the new answer
    // arrives.
    loaded_ = false;
    DoLoad(request);
}

void AdUnit::Show() {
    const auto alive = KeepAlive();
    if (destroyed_) {
        return;
    }
    if (format_ == AdFormat::Banner) {
        // Before loading has finished this only clears the hidden flag; ReportLoaded then puts the
        // banner up.
        hidden_ = false;
        if (loaded_ && !showing_) {
            showing_ = true;
            DoShow();
        }
        return;
    }
    // An interstitial that is not loaded is ignored without an event, and so is a second Show
    // while one is up. The queued failure holds the unit weakly, so waiting in the queue does not
    // keep it alive.
    if (!loaded_ || showing_) {
        if (format_ == AdFormat::Rewarded && !showing_) {
            sdk_.Later([self = weak_from_this()] {
                if (auto unit = self.lock()) {
                    unit->ReportFailedToShow("the advertisement is not loaded");
                }
            });
        }
        return;
    }
    loaded_ = false; // used up
    showing_ = true;
    OnAdOpening.Raise();
    DoShow();
}

void AdUnit::Hide() {
    if (destroyed_ || format_ != AdFormat::Banner) {
        return;
    }
    hidden_ = true;
    if (showing_) {
        showing_ = false;
        DoHide();
    }
}

void AdUnit::Destroy() {
    if (destroyed_) {
        return;
    }
    // The hook runs while the flags still describe the live unit. No OnAdClosed follows, even when
    // the advertisement was showing.
    DoDestroy();
    destroyed_ = true;
    showing_ = false;
    loaded_ = false;
    loading_ = false;
}

void AdUnit::ReportLoaded() {
    const auto alive = KeepAlive();
    if (destroyed_) {
        return;
    }
    loading_ = false;
    loaded_ = true;
    // A handler may call Show, Hide or Destroy here, so the flags are read again below; a banner
    // the handler has already shown is not shown twice.
    OnAdLoaded.Raise();
    // A banner appears as soon as it has something to show, unless it was hidden meanwhile.
    if (!destroyed_ && format_ == AdFormat::Banner && !hidden_ && !showing_) {
        showing_ = true;
        DoShow();
    }
}

void AdUnit::ReportFailedToLoad(const std::string& message) {
    const auto alive = KeepAlive();
    if (destroyed_) {
        return;
    }
    loading_ = false;
    loaded_ = false;
    OnAdFailedToLoad.Raise(message);
}

void AdUnit::ReportClosed() {
    const auto alive = KeepAlive();
    // Requiring showing_ means each showing is reported closed at most once, even if a close
    // button and a timer both get here.
    if (destroyed_ || !showing_) {
        return;
    }
    showing_ = false;
    OnAdClosed.Raise();
}

void AdUnit::ReportLeavingApplication() {
    const auto alive = KeepAlive();
    if (!destroyed_) {
        OnAdLeavingApplication.Raise();
    }
}

void AdUnit::ReportFailedToShow(const std::string& message) {
    const auto alive = KeepAlive();
    if (!destroyed_) {
        OnAdFailedToShow.Raise(message);
    }
}

void AdUnit::ReportRewardEarned() {
    const auto alive = KeepAlive();
    if (!destroyed_ && format_ == AdFormat::Rewarded) {
        OnUserEarnedReward.Raise();
    }
}

} // namespace engine

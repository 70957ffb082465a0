/*
 * Passes the test panel's buttons on to MobAdsNetwork and counts how rewarded advertisements end.
 * While there is no network instance the requests are dropped. Only a rewarded advertisement
 * reports back here: one of its two callbacks raises a counter and writes it to the matching text.
 */
#include "game/ads/AdsCallingScript.h"

#include "engine/core/Reflection.h"
#include "game/ads/MobAdsNetwork.h"

#include <string>

namespace game {

void AdsCallingScript::InitializeAds() {
    if (MobAdsNetwork::instance) {
        MobAdsNetwork::instance->InitializeAds();
    }
    // Written with or without a network instance, so the panel shows zeros after the press in
    // either case.
    if (successCount) {
        successCount->text = "0";
    }
    if (failCOunt) {
        failCOunt->text = "0";
    }
}

void AdsCallingScript::ShowIntersitial() {
    if (MobAdsNetwork::instance) {
        MobAdsNetwork::instance->ShowInterstitial();
    }
}

void AdsCallingScript::ShowBanner() {
    if (MobAdsNetwork::instance) {
        MobAdsNetwork::instance->showBanner();
    }
}

void AdsCallingScript::HideBanner() {
    if (MobAdsNetwork::instance) {
        MobAdsNetwork::instance->HideBanner();
    }
}

// Without an instance neither callback is handed over, so the press counts as neither success nor
// failure.
void AdsCallingScript::ShowRewardedAd() {
    if (!MobAdsNetwork::instance) {
        return;
    }
    // The outcome may come after the panel is gone. The callbacks therefore hold a handle, and a
    // late result is dropped.
    engine::Handle<AdsCallingScript> self(this);
    MobAdsNetwork::instance->ShowRewardedAd(
        [self] {
            if (self) {
                self->RewardSuccessfull();
            }
        },
        [self] {
            if (self) {
                self->RewardFailed();
            }
        });
}

// Counts first and writes afterwards, so the first reward shows 1; without a text the count still
// rises.
void AdsCallingScript::RewardSuccessfull() {
    ++success;
    if (successCount) {
        successCount->text = std::to_string(success);
    }
}

void AdsCallingScript::RewardFailed() {
    ++fails;
    if (failCOunt) {
        failCOunt->text = std::to_string(fails);
    }
}

namespace {
// The two reward methods are not registered as operations: they are reached through the callbacks
// of ShowRewardedAd.
const bool registered =
    engine::RegisterType<AdsCallingScript, engine::Behaviour>("AdsCallingScript", [](auto& t) {
        t.field("successCount", &AdsCallingScript::successCount);
        t.field("failCOunt", &AdsCallingScript::failCOunt);
        t.field("success", &AdsCallingScript::success);
        t.field("fails", &AdsCallingScript::fails);
        t.op("InitializeAds", &AdsCallingScript::InitializeAds);
        t.op("ShowIntersitial", &AdsCallingScript::ShowIntersitial);
        t.op("ShowBanner", &AdsCallingScript::ShowBanner);
        t.op("HideBanner", &AdsCallingScript::HideBanner);
        t.op("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd);
    });
} // namespace

} // namespace game

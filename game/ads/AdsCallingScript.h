#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

// The advertisements' test panel, in the scene "Ads Test", which only --scene reaches: a button
// for each call of the wrapper and two counters of rewarded outcomes.
class AdsCallingScript : public engine::Behaviour {
public:
    engine::Handle<engine::Text> successCount;
    engine::Handle<engine::Text> failCOunt;
    int success = 0;
    int fails = 0;

    void InitializeAds();
    void ShowIntersitial();
    void ShowBanner();
    void HideBanner();
    void ShowRewardedAd();
    void RewardSuccessfull();
    void RewardFailed();
};

} // namespace game

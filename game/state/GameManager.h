#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// Run-time state shared by every scene: tuning values and flags that survive scene changes and start
// again from these values at every launch (progress lives in the persistent store instead). Also a
// behaviour on the loading screen's camera, whose one operation asks for an interstitial.
class GameManager : public engine::Behaviour {
public:
    // Base duration in seconds of nearly every tween; durations are written as gameSpeed ± an offset.
    static constexpr float gameSpeed = 0.5f;
    static float bgMusicVolume;
    static bool musicState;
    static bool soundState;
    static bool gamePaused;
    static bool showAds;
    static bool mobAdsInitialized;
    static bool isBannerHide;
    static bool showPopUp;
    static bool isWeddingHall;
    static bool diaryOpen;
    static std::string cakeChoosen;
    static bool lidOff;
    static bool pourDrink;
    static bool isFull;

    void ShowAdsOnScene();

    // The background music's volume: its usual volume, or silent while music is switched off.
    static float BackgroundMusicVolume() { return musicState ? bgMusicVolume : 0.0f; }

    // Back to the launch values (tests start every case from a fresh launch).
    static void ResetForNewLaunch();
};

} // namespace game

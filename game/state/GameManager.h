#pragma once

#include "engine/core/Behaviour.h"
#include "game/state/SharedState.h"

#include <string>

namespace game {

// Run-time state shared by every scene: the tuning value every tween is written from and the flags
// that survive scene changes (kept in SharedState with the game's other cross-scene values). Also a
// behaviour on the loading screen's camera, whose one operation asks for an interstitial.
class GameManager : public engine::Behaviour {
public:
    // Base duration in seconds of nearly every tween; durations are written as gameSpeed ± an offset.
    static constexpr float gameSpeed = 0.5f;
    // The flags; SharedState keeps them and says what each is for.
    static inline float& bgMusicVolume = sharedState.bgMusicVolume;
    static inline bool& musicState = sharedState.musicState;
    static inline bool& soundState = sharedState.soundState;
    static inline bool& gamePaused = sharedState.gamePaused;
    static inline bool& showAds = sharedState.showAds;
    static inline bool& mobAdsInitialized = sharedState.mobAdsInitialized;
    static inline bool& isBannerHide = sharedState.isBannerHide;
    static inline bool& showPopUp = sharedState.showPopUp;
    static inline bool& isWeddingHall = sharedState.isWeddingHall;
    static inline bool& diaryOpen = sharedState.diaryOpen;
    static inline std::string& cakeChoosen = sharedState.cakeChoosen;
    static inline bool& lidOff = sharedState.lidOff;
    static inline bool& pourDrink = sharedState.pourDrink;
    static inline bool& isFull = sharedState.isFull;

    void ShowAdsOnScene();

    // The background music's volume: its usual volume, or silent while music is switched off.
    static float BackgroundMusicVolume() { return musicState ? bgMusicVolume : 0.0f; }
};

} // namespace game

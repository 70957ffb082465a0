#include "game/state/GameManager.h"

#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"

namespace game {

float GameManager::bgMusicVolume = 0.5f;
bool GameManager::musicState = true;
bool GameManager::soundState = true;
bool GameManager::gamePaused = false;
bool GameManager::showAds = false;
bool GameManager::mobAdsInitialized = false;
bool GameManager::isBannerHide = false;
bool GameManager::showPopUp = true;
bool GameManager::isWeddingHall = false;
bool GameManager::diaryOpen = false;
std::string GameManager::cakeChoosen;
bool GameManager::lidOff = false;
bool GameManager::pourDrink = false;
bool GameManager::isFull = false;

void GameManager::ShowAdsOnScene() {
    // The advertisement wrapper arrives with the advertising module; until then the request is only
    // written to the log, so a run shows when an interstitial would have been asked for.
    engine::Log::Info("GameManager::ShowAdsOnScene(): interstitial requested (no advertising module yet)");
}

void GameManager::ResetForNewLaunch() {
    bgMusicVolume = 0.5f;
    musicState = true;
    soundState = true;
    gamePaused = false;
    showAds = false;
    mobAdsInitialized = false;
    isBannerHide = false;
    showPopUp = true;
    isWeddingHall = false;
    diaryOpen = false;
    cakeChoosen.clear();
    lidOff = false;
    pourDrink = false;
    isFull = false;
}

namespace {
const bool registered = engine::RegisterType<GameManager, engine::Behaviour>(
    "GameManager", [](auto& t) { t.op("ShowAdsOnScene", &GameManager::ShowAdsOnScene); });
} // namespace

} // namespace game

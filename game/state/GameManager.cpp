#include "game/state/GameManager.h"

#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"

namespace game {

void GameManager::ShowAdsOnScene() {
    // The advertisement wrapper arrives with the advertising module; until then the request is only
    // written to the log, so a run shows when an interstitial would have been asked for.
    engine::Log::Info("GameManager::ShowAdsOnScene(): interstitial requested (no advertising module yet)");
}

namespace {
const bool registered = engine::RegisterType<GameManager, engine::Behaviour>(
    "GameManager", [](auto& t) { t.op("ShowAdsOnScene", &GameManager::ShowAdsOnScene); });
} // namespace

} // namespace game

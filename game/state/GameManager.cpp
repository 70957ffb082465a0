#include "game/state/GameManager.h"

#include "engine/core/Reflection.h"
#include "game/ads/MobAdsNetwork.h"

namespace game {

void GameManager::ShowAdsOnScene() {
    // Without the run's wrapper (a scene started on its own, no network) nothing shows.
    if (MobAdsNetwork::instance) {
        MobAdsNetwork::instance->ShowInterstitial();
    }
}

namespace {
const bool registered = engine::RegisterType<GameManager, engine::Behaviour>(
    "GameManager", [](auto& t) { t.op("ShowAdsOnScene", &GameManager::ShowAdsOnScene); });
} // namespace

} // namespace game

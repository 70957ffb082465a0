#include "game/shell/LoadingScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/driver/ComponentState.h"
#include "engine/platform/Log.h"
#include "game/ProjectSettings.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/shell/ScreenFader.h"
#include "game/state/GameManager.h"

#include <algorithm>
#include <cmath>

namespace game {

void LoadingScene::LoadScene(engine::World& world, int sceneNumber) {
    SceneNumber = sceneNumber;
    world.scenes().LoadSceneAsync(std::string(scenes::kLoading));
}

void LoadingScene::Start() {
    if (LoadingBar) {
        LoadingBar->fillAmount = 0.0f;
    }
    barFilled = false;
    LoadingTime = 0.6f;
    // A scene that hid the banner does not take it off the way to the next one.
    if (GameManager::mobAdsInitialized && GameManager::isBannerHide) {
        if (MobAdsNetwork::instance) {
            MobAdsNetwork::instance->showBanner();
        }
        GameManager::isBannerHide = false;
    }
    if (numText) {
        numText->SetActive(!GameManager::showAds);
    }
    if (adsText) {
        adsText->SetActive(GameManager::showAds);
    }
    interstitialLoaded = false;
}

void LoadingScene::Update() {
    // The text shows the bar as this frame found it: 0 % on the first frame, 100 % once it is full.
    const float f = LoadingBar ? LoadingBar->fillAmount : 1.0f;
    float fill = f;
    if (f < 1.0f) {
        fill = std::min(1.0f, fill + LoadingTime * world().time().deltaTime());
        if (LoadingBar) {
            LoadingBar->fillAmount = fill;
        }
        if (fill * 100.0f >= 20.0f && !interstitialLoaded && GameManager::showAds) {
            if (engine::Camera* camera = world().mainCamera()) {
                if (auto* manager = camera->GetComponent<GameManager>()) {
                    manager->ShowAdsOnScene();
                }
            }
            GameManager::showAds = false;
        }
    } else if (!barFilled) {
        barFilled = true;
        if (ScreenFader::instance) {
            ScreenFader::instance->sceneLoaded(1);
        }
        goToNextScene();
    }
    if (percentageText) {
        percentageText->text =
            "Loading: " + std::to_string(static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 100.0f))) +
            "%";
    }
}

void LoadingScene::goToNextScene() {
    engine::Log::Info(".....................Loading The Desired Scene.....................");
    const auto name = world().scenes().NameOf(SceneNumber);
    if (!name) {
        return; // a number outside the scene list leaves the player on a full bar
    }
    if (!world().scenes().Exists(*name)) {
        // A room that is not built yet must not strand the player: back to the town map.
        engine::Log::Error("LoadingScene::goToNextScene(): scene \"" + *name +
                           "\" is not there; back to the town map");
        const std::string town(scenes::kTownMap);
        if (world().scenes().Exists(town)) {
            world().scenes().LoadSceneAsync(town);
        }
        return;
    }
    world().scenes().LoadSceneAsync(*name);
}

namespace {
// The static target shows in the driver's dump, so scenarios can check where the loading screen goes.
const bool dumped = engine::RegisterComponentState<LoadingScene>(
    [](const LoadingScene&, nlohmann::json& state) { state["SceneNumber"] = LoadingScene::SceneNumber; });
const bool registered = engine::RegisterType<LoadingScene, engine::Behaviour>("LoadingScene", [](auto& t) {
    t.field("LoadingBar", &LoadingScene::LoadingBar);
    t.field("percentageText", &LoadingScene::percentageText);
    t.field("numText", &LoadingScene::numText);
    t.field("adsText", &LoadingScene::adsText);
    t.op("goToNextScene", &LoadingScene::goToNextScene);
});
} // namespace

} // namespace game

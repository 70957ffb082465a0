#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/SharedState.h"

namespace engine {
class World;
}

namespace game {

// The loading screen ("LoadingScene"): fills a bar, may show an interstitial advertisement, then
// loads the scene numbered SceneNumber. The only way into the rooms.
class LoadingScene : public engine::Behaviour {
public:
    static inline int& SceneNumber = sharedState.sceneNumber;

    engine::Handle<engine::Image> LoadingBar;
    engine::Handle<engine::Text> percentageText;
    engine::Handle<engine::GameObject> numText;
    engine::Handle<engine::GameObject> adsText;
    float LoadingTime = 0.6f;
    bool barFilled = false;
    bool interstitialLoaded = false;

    void Start() override;
    void Update() override;

    // Stores the number and replaces the current scene with the loading screen.
    static void LoadScene(engine::World& world, int sceneNumber);
    void goToNextScene();
};

} // namespace game

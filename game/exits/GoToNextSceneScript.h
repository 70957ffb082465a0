#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// A room's next button: leaves through the loading screen to `sceneNumber`. Outside the main menu it
// first lets a paused game run again, hides the other corner buttons and shrinks away, and the room
// is saved as the screen goes dark.
class GoToNextSceneScript : public engine::Behaviour {
public:
    int sceneNumber = 0;
    engine::Handle<engine::GameObject> characterButton;
    engine::Handle<engine::GameObject> settingButton;

    // Subscribes to the button on the same object.
    void Start() override;
    void GoToNextScene();

private:
    void StartExit();
    bool InMainMenu();
};

} // namespace game

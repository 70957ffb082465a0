#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

#include <string>
#include <vector>

namespace game {

// A button that goes straight to a named scene, without the loading screen or the fade: it closes
// the transition curtain instead and loads the scene two seconds later. Works once.
class GoToNextSceneDirect : public engine::Behaviour {
public:
    std::string nextSceneName;
    std::vector<engine::Handle<engine::GameObject>> arrayOfButtonsToHide;
    bool isUseSaving = true;
    bool stop = false;

    // Subscribes to the button on the same object.
    void Start() override;
    void GoToNextScene();

private:
    void CloseCurtain();
    engine::Sequence LoadAfterCurtain();
};

} // namespace game

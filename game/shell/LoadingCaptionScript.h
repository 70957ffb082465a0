#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace game {

// The loading screen's caption says where the car is going: on the caption's text object it shows
// entry LoadingScene::SceneNumber of `captions` ("Off to town!" for the map, the room's name for a
// room). Without an entry for the number the scene's own text stays.
class LoadingCaptionScript : public engine::Behaviour {
public:
    // By scene number.
    std::vector<std::string> captions;

    void Start() override;
};

} // namespace game

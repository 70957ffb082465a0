#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// The device's back key in a room: saves the room and loads `goToSceneName` in its place, straight
// away (no loading screen, no fade). Works once per visit, however long the key is held.
class BackButtonScript : public engine::Behaviour {
public:
    std::string goToSceneName;
    // Set once the key has been used in this visit.
    bool stop = false;

    void Update() override;
};

} // namespace game

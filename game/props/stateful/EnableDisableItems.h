#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

// The room's freezer: switches all interaction off while a pop-up, checklist or screen is open and
// restores exactly what was on before.
class EnableDisableItems : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> tapObject;
    std::vector<engine::Handle<engine::GameObject>> dragObject;
    std::vector<engine::Handle<engine::GameObject>> characterObject;
    std::vector<engine::Handle<engine::GameObject>> lockers;
    std::vector<engine::Handle<engine::GameObject>> buttons;

    std::vector<int> dragObjectWhichAreFalse;
    std::vector<int> characterObjectWhichAreFalse;
    std::vector<int> lockersObjectWhichAreDisabled;
    std::vector<int> buttonsWhichAreFalse;

    void Start() override;
    void DisableInteractiveItems();
    void EnableInteractiveItems();
    void EnableCharacters();
    // Between DisableInteractiveItems and EnableInteractiveItems: a pop-up over another one must not
    // freeze the room again, which would lose the first one's record of what was on.
    bool isFrozen() const { return frozen_; }

private:
    bool InMenus() const;

    bool frozen_ = false;
};

} // namespace game

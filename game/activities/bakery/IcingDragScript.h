#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

// An icing bag's hint in free play: while the bag is held, the tray's hint shows where the cake to
// ice goes.
class IcingDragScript : public engine::Behaviour {
public:
    bool toBeSpreadOnCake = true;
    engine::Handle<engine::GameObject> trayIndicator;
    std::vector<engine::Handle<engine::GameObject>> icingObject; // not read

    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game

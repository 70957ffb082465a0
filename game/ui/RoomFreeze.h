#pragma once

#include "engine/core/Handle.h"

namespace engine {
class World;
}

namespace game {

class EnableDisableItems;

// A pop-up's hold on the room's freezer (the EnableDisableItems on the main camera): Freeze switches
// the room's items off unless something froze it already, and Thaw switches on only what this hold
// switched off. A pop-up over another one (the gate over the settings, the settings over a checklist)
// so leaves the first one's record of what was off intact, and closing it does not wake a room that
// the first one still holds.
class RoomFreeze {
public:
    // True when this hold froze the room; false when the scene has no freezer or it was frozen.
    bool Freeze(engine::World& world);
    void Thaw();
    bool holds() const { return static_cast<bool>(frozen_); }

private:
    engine::Handle<EnableDisableItems> frozen_;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundManager.h"

#include <string_view>

namespace game {

// The shops' cash register (gift shop and cake bakery), on an object with a solid 2D collider. The
// money item (tagged "cash") dragged onto it is taken from the finger, rises over the slot, drops in
// behind it and is gone with a ring; then the room's controller is told: in the gift shop the paying
// task is ticked (during the activity, when `indicator` is set) or the work table is cleared (free
// play); in the cake bakery the table is cleared.
//
// The register sits below the rooms' controllers, so it reaches them as a button binding would: the
// scene's component of the controller's type, called by operation name.
class CashScript : public engine::Behaviour {
public:
    ClipPtr cashSound;
    ClipPtr completeSound;
    engine::Handle<engine::ParticleSystem> completePS;
    engine::Handle<engine::GameObject> indicator; // the pointer at the register; optional

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void TakeMoney(engine::GameObject& money);
    void Swallowed(engine::GameObject& money);
    void Celebrate();
    // Calls `operation` on the active scene's component of the registered type `typeName`; false
    // (and a log line) when the scene has none.
    bool TellController(std::string_view typeName, std::string_view operation, int argument = -1);
};

} // namespace game

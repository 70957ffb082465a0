#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

#include <string>

namespace game {

// The coin jar's opening, active only while the lid is off. A coin dropped onto it from above falls
// in and takes the first free slot; the lid dropped onto it closes the jar, sealing the coins inside.
class JarHandler : public engine::Behaviour {
public:
    // Settings.
    engine::Handle<engine::GameObject> coinObject;  // parent of the coin slots, one child a slot
    engine::Handle<engine::GameObject> frontObject; // the jar's front drawing: the lid goes above it
    engine::Handle<engine::GameObject> backObject;  // the jar's back drawing: coins go above it
    ClipPtr lidSound;

    // State: a coin is going in.
    bool stop = false;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void TakeCoin(engine::GameObject& coin);
    void TakeLid(engine::GameObject& lid);
    void CoinFallen(engine::GameObject& coin);
    void LidSeated(engine::GameObject& lid);
};

// An item seated in a jar or machine takes back its own size: it was carried up the wall, where the
// room draws items smaller, and would otherwise keep that size inside.
void TakeOwnSize(engine::GameObject& item);
// The first child of `slots` with no child of its own, searched in child order.
engine::GameObject* FirstFreeSlot(engine::GameObject* slots);
// Sorting order of the first sprite on `object` (or below it), 0 without one.
int SortingOrderOf(engine::GameObject* object);
// Puts every sprite among the active descendants of `object` on `layer` at `order`.
void SetSpritesSorting(engine::GameObject& object, const std::string& layer, int order);

} // namespace game

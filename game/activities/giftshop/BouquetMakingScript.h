#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"
#include "game/state/SharedState.h"

namespace game {

// The work table's place for the bouquet wrapper. A wrapper on it opens its flower and ribbon slots
// (during the activity it is also held there until the bouquet is made); a wrapper taken away closes
// them. During the activity, a flower and a ribbon on the wrapper make the bouquet: row `taskNumber`
// is ticked, the bouquet may be carried, and when the gift is packed too the register opens.
class BouquetMakingScript : public engine::Behaviour {
public:
    static inline bool& ribbonAttached = sharedState.ribbonAttached;
    static inline bool& flowerAttached = sharedState.flowerAttached;

    // Settings.
    int taskNumber = 0;
    engine::Handle<engine::GameObject> indicator; // the register's pointer
    engine::Handle<engine::GameObject> cashRegister;

    // State.
    engine::Handle<engine::GameObject> tmp; // the wrapper on the table
    bool taskComplete = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPlaced(engine::GameObject* point);
    // Called by the wrapper's slots: ticks the bouquet once both a flower and a ribbon are on it.
    void CheckForBouquet();

private:
    void SetSlotsEnabled(engine::GameObject& wrapper, bool enabled);
    engine::GameObject* point() const;
    PlacedEventSubscription placed_;
};

// Opens the register for paying: its hint handler (when `cashRegister` is set) and its collider.
void OpenRegister(engine::GameObject* cashRegister);

} // namespace game

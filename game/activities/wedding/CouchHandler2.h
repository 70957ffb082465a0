#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The wedding couch: ticks its row of the wedding's checklist once a visit, when both its seats
// (the groom's CouchHandler and the bride's CouchHandler1) have found someone during the activity.
// Taking either off afterwards does not untick it.
class CouchHandler2 : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> placingSeat;  // the groom's seat area
    engine::Handle<engine::GameObject> placingSeat1; // the bride's seat area
    int taskNumber = 0;
    bool taskComplete = false;

    void Start() override;
    // Called by both seats when someone sits down.
    void CheckCouch();
};

} // namespace game

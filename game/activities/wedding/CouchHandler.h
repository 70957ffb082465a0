#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/activities/wedding/CouchSeat.h"

namespace game {

// The wedding couch's seat for the groom (a placing area whose first child is its point; see
// CouchSeat): tells the couch (CouchHandler2) once someone sits here during the activity, and
// shrinks whoever sits here to 0.7.
class CouchHandler : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> couch; // carries the CouchHandler2
    bool groomFound = false;

    CouchHandler() { seat_.Bind(*this, groomFound, couch); }
    void OnEnable() override { seat_.OnEnable(); }
    void OnDisable() override { seat_.OnDisable(); }
    void Start() override { seat_.Start(); }
    void Update() override { seat_.Update(); }

private:
    CouchSeat seat_;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

// What the wedding couch's two seats share (CouchHandler for the groom, CouchHandler1 for the
// bride): the seat is a placing area whose first child is its point. Whoever is placed on it is
// found while the wedding's activity runs and the couch is asked whether both seats are taken; in
// every case the point shrinks its sitter to 0.7 a quarter of a second later. A point found empty
// is back at scale 1 and no longer found. Any character or item counts: the seats do not ask who
// sits there.
class CouchSeat {
public:
    static constexpr float kSittingScale = 0.7f;
    static constexpr float kShrinkDelay = 0.25f;

    // `found` is the seat component's own flag (groomFound or brideFound).
    void Bind(engine::Behaviour& owner, bool& found, engine::Handle<engine::GameObject>& couch);
    void OnEnable();
    void OnDisable();
    void Start();
    void Update();

private:
    void Placed();
    engine::Sequence Shrink();
    engine::GameObject* Point() const;

    engine::Behaviour* owner_ = nullptr;
    bool* found_ = nullptr;
    engine::Handle<engine::GameObject>* couch_ = nullptr;
    PlacedEventSubscription placed_;
};

} // namespace game

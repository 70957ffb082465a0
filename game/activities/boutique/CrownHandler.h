#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"
#include "game/state/SharedState.h"

namespace game {

// On a boutique character's head area: a crown put on the head ticks the boutique's crown row,
// during the activity and once a visit. Whatever is put on the head is remembered as an invisible
// copy kept across scene loads (tmp), which the later rooms' ClothesUpdateScript puts back on; taking
// it off that head forgets it (the room's other heads, empty, leave it be).
class CrownHandler : public engine::Behaviour {
public:
    // The carried copy, one for the run (SharedState).
    static inline engine::Handle<engine::GameObject>& tmp = sharedState.crownCopy;

    int taskNumber = 0;
    bool taskComplete = false;

    // A copy of `item` at the world origin, unrotated, invisible (its own picture fully
    // see-through), without a working collider, named and tagged as the item and kept across scene
    // loads; it becomes the carried copy (the one before is left as it is).
    static engine::GameObject& KeepCopyOf(engine::GameObject& item);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Placed(engine::GameObject* point);
    engine::GameObject* HeadPoint() const;

    PlacedEventSubscription placed_;
    // The copy this head made, while it is the carried one.
    engine::Handle<engine::GameObject> made_;
};

} // namespace game

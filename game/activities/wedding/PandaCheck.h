#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/input/PlacedEventSubscription.h"
#include "game/state/SharedState.h"

namespace game {

// A placing area of the wedding hall that takes the panda: the first item tagged "panda" put on any
// of these areas during the activity ticks the panda's row, once a visit (the flag is class-wide).
class PandaCheck : public engine::Behaviour {
public:
    static inline bool& taskCompleteForPanda = sharedState.taskCompleteForPanda;

    int taskNumber = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Placed(engine::GameObject* point);

    PlacedEventSubscription placed_;
};

} // namespace game

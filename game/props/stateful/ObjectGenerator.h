#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

#include <vector>

namespace game {

// A dispenser: each tap hands out the next item of its pool at the instantiation point (or straight
// into the finger), starting over when the pool is used up if it is infinite.
class ObjectGenerator : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> arrayOfObjectsHolding;
    bool isObjectToHideAutoAtStart = false;
    int currentIndexToActive = 0;
    engine::Handle<engine::GameObject> instantiationPoint;
    bool isGenerateInfinite = true;
    bool isObjectPickWhenClick = false;
    ClipPtr tappingSound;

    void Start() override;
    void OnMouseDown() override;
    // A dispenser that puts its item straight into the finger acts as the finger goes down.
    bool pressesAtOnce() const override { return isObjectPickWhenClick; }
    void OnMouseUp() override;

private:
    void HandOut(engine::GameObject& item);
};

} // namespace game

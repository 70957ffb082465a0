#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"

namespace game {

class FillGlassScript;
class PlacingObjectData;

// The place under the dispenser's tap (a placing area; its first child is the point where a glass
// stands). A glass put here fills while the lever `waterType` is open. The water drawn running from
// the tap (`runningWater`, optional) runs while the lever is open, except into a full glass.
class WaterPouringScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> waterType;
    engine::Handle<engine::GameObject> runningWater;

    void OnEnable() override;
    void OnDisable() override;
    // Stops a filling glass that has been taken from under the tap; the running water follows the
    // lever and the glass.
    void Update() override;
    // Starts or stops filling the glass standing on `point`, as the lever says.
    void FillGlass(engine::GameObject* point);

private:
    void ShowRunningWater();

    PlacedEventSubscription placed_;
    // The glass this tap started filling, while it may still be filling.
    engine::Handle<FillGlassScript> filling_;
};

} // namespace game

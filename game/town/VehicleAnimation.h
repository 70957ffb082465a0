#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

#include <vector>

namespace game {

// The traffic of the town map, on the main camera: copies a random template vehicle onto the road
// every few seconds and drives every copy toward `box`, turning its tyres. A trigger at the end of
// the road (DestroyCloudsScript) removes them again, oldest first.
class VehicleAnimation : public engine::Behaviour {
public:
    // Templates tagged "vehicle", with children tagged "tyre" that carry bodies and optionally a
    // sound source with a clip. A copy starts at its template's x.
    std::vector<engine::Handle<engine::GameObject>> vehiclesToInstantiate;
    float minY = -4.5f; // the road's height range, world units
    float maxY = -3.5f;
    float minDelay = 3.0f; // seconds between two vehicles
    float maxDelay = 7.0f;
    engine::Handle<engine::GameObject> box; // where the vehicles drive to
    float speed = 3.0f;                     // world units per second
    float wheelTorque = 0.0f;
    float wheelSpeed = -360.0f; // degrees per second

    // The vehicles on the road, oldest first.
    std::vector<engine::Handle<engine::GameObject>> vehicle;
    bool instantiateVehicle = false;

    void Start() override;
    void Update() override;

private:
    void SpawnVehicle();
    engine::Sequence NextVehicleAfterDelay();
};

} // namespace game

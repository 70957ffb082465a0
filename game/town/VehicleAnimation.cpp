/*
 * Runs a loop that spawns traffic and drives it. A flag, raised by Start and again whenever a
 * random wait ends, makes the next Update place one copy of a random template and start the
 * following wait. The same Update then moves each living copy in a straight line toward the
 * target, turns its tyre bodies and keeps its sound going. The list of copies joins the two
 * halves: spawning appends to it and driving walks it.
 */
#include "game/town/VehicleAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace game {

void VehicleAnimation::Start() {
    instantiateVehicle = true;
}

void VehicleAnimation::Update() {
    if (instantiateVehicle) {
        instantiateVehicle = false;
        SpawnVehicle();
        // The wait starts even when nothing could be spawned, so an empty list or a dead template
        // costs one turn and the loop goes on.
        StartSequence(NextVehicleAfterDelay());
    }

    const float step = speed * world().time().deltaTime();
    const glm::vec3 target = box ? box->transform().position() : glm::vec3(0.0f);
    for (const auto& v : vehicle) {
        // An entry can outlive its object, so a handle that no longer points anywhere is passed
        // over.
        if (!v) {
            continue;
        }
        for (int i = 0; i < v->childCount(); ++i) {
            engine::GameObject* child = v->child(i);
            if (!child->CompareTag("tyre")) {
                continue;
            }
            if (auto* body = child->GetComponent<engine::Rigidbody2D>()) {
                body->AddTorque(wheelTorque, engine::ForceMode2D::Impulse);
                body->angularVelocity = wheelSpeed;
            }
        }
        if (box) {
            const glm::vec3 from = v->transform().position();
            const glm::vec3 d = target - from;
            const float distance = glm::length(d);
            // Landing on the target when no more than one step remains keeps the copy from
            // overshooting and swinging back: at speed 3 and a 0.02 s frame the step is 0.06, so
            // from 0.05 away it arrives exactly.
            v->transform().setPosition(distance <= step || distance == 0.0f ? target
                                                                            : from + d / distance * step);
        }
        if (auto* sound = v->GetComponent<engine::AudioSource>()) {
            if (sound->clip && !sound->isPlaying()) {
                sound->Play();
            }
        }
    }
}

void VehicleAnimation::SpawnVehicle() {
    if (vehiclesToInstantiate.empty()) {
        return;
    }
    const auto& chosen =
        vehiclesToInstantiate[world().RandomRange(0, static_cast<int>(vehiclesToInstantiate.size()))];
    if (!chosen) {
        return;
    }
    const float y = world().RandomRange(minY, maxY);
    const glm::vec3 at{chosen->transform().position().x, y, 0.0f};
    engine::GameObject& copy = world().Instantiate(*chosen, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    vehicle.emplace_back(&copy);
}

engine::Sequence VehicleAnimation::NextVehicleAfterDelay() {
    co_await engine::Wait{world().RandomRange(minDelay, maxDelay)};
    instantiateVehicle = true;
}

namespace {
const bool registered =
    engine::RegisterType<VehicleAnimation, engine::Behaviour>("VehicleAnimation", [](auto& t) {
        t.field("vehiclesToInstantiate", &VehicleAnimation::vehiclesToInstantiate);
        t.field("minY", &VehicleAnimation::minY);
        t.field("maxY", &VehicleAnimation::maxY);
        t.field("minDelay", &VehicleAnimation::minDelay);
        t.field("maxDelay", &VehicleAnimation::maxDelay);
        t.field("box", &VehicleAnimation::box);
        t.field("speed", &VehicleAnimation::speed);
        t.field("wheelTorque", &VehicleAnimation::wheelTorque);
        t.field("wheelSpeed", &VehicleAnimation::wheelSpeed);
        t.field("vehicle", &VehicleAnimation::vehicle);
        t.field("instantiateVehicle", &VehicleAnimation::instantiateVehicle);
    });
} // namespace

} // namespace game

#include "game/town/DestroyCloudsScript.h"

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/town/VehicleAnimation.h"

namespace game {

void DestroyCloudsScript::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag("vehicle")) {
        return;
    }
    world().Destroy(object);
    // Vehicles reach the end of the road in the order they set off, so the one arriving is the oldest.
    if (engine::Camera* camera = world().mainCamera()) {
        if (auto* traffic = camera->GetComponent<VehicleAnimation>(); traffic && !traffic->vehicle.empty()) {
            traffic->vehicle.erase(traffic->vehicle.begin());
        }
    }
}

namespace {
const bool registered =
    engine::RegisterType<DestroyCloudsScript, engine::Behaviour>("DestroyCloudsScript", [](auto&) {});
} // namespace

} // namespace game

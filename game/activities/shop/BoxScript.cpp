#include "game/activities/shop/BoxScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/CameraController.h"
#include "game/state/GameManager.h"

#include <array>

namespace game {

namespace {
// The lid's flight, each step from where the lid then is: up, right, then right and down onto the
// shelf beside the box (1 right of and 0.75 below where it started).
constexpr std::array<glm::vec2, 3> kLidFlight{glm::vec2{0.0f, 0.5f}, glm::vec2{0.5f, 0.0f},
                                              glm::vec2{0.5f, -1.25f}};
} // namespace

void BoxScript::OnMouseDown() {
    CameraController::stop = true;
    SetColliderEnabled(&gameObject(), false);
    PlaySoundEffect(bangSound);
    for (engine::ParticleSystem* effect :
         gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        effect->Play(false);
    }
    ThrowLid(0);
}

void BoxScript::ThrowLid(int step) {
    if (!lid || step >= static_cast<int>(kLidFlight.size())) {
        return;
    }
    const glm::vec3 from = lid->transform().position();
    const glm::vec2 by = kLidFlight[static_cast<std::size_t>(step)];
    engine::Handle<BoxScript> self(this);
    world()
        .service<engine::Tweens>()
        .Move(*lid, {from.x + by.x, from.y + by.y, 0.0f}, GameManager::gameSpeed - 0.35f)
        .OnComplete([self, step] {
            if (self) {
                self->ThrowLid(step + 1);
            }
        });
}

void BoxScript::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered = engine::RegisterType<BoxScript, engine::Behaviour>("BoxScript", [](auto& t) {
    t.field("lid", &BoxScript::lid);
    t.field("bangSound", &BoxScript::bangSound);
});
} // namespace

} // namespace game

/*
 * Holds the steps that the salon's props run in guided and free play: particle and layer switches
 * over a whole object tree, and tweened motions that end in a callback. The motions chain through
 * OnComplete, so the caller's next step belongs in the function it passes in, not after the call.
 * Durations come from GameManager::gameSpeed, read when each tween starts. No state is kept here
 * between calls.
 */
#include "game/activities/salon/SalonSteps.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/ProjectSettings.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/input/SortingRenderers.h"
#include "game/state/GameManager.h"

#include <string>

namespace game {

bool SalonIsFreePlay(engine::World& world) {
    return ActivityKeyValue(world, scenes::kSaloon) == 1;
}

void PlayEffects(engine::GameObject& object) {
    for (auto* effect : object.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        effect->Play(false);
    }
}

void StopEffects(engine::GameObject& object) {
    for (auto* effect : object.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        effect->Stop(false, false);
    }
}

void PlayEffectsNamed(engine::GameObject& object, std::string_view name) {
    for (auto* effect : object.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (effect->gameObject().name() == name) {
            effect->Play(false);
        }
    }
}

void StopEffectsNamed(engine::GameObject& object, std::string_view name) {
    for (auto* effect : object.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (effect->gameObject().name() == name) {
            effect->Stop(false, false);
        }
    }
}

// The effect is moved before it plays, so it starts at the new place. Without an effect the sound
// still plays.
void CelebrateAt(engine::ParticleSystem* effect, const ClipPtr& sound, const glm::vec3& at) {
    if (effect) {
        effect->transform().setPosition(at);
        effect->Play();
    }
    PlaySoundEffect(sound);
}

void PutSpritesOnLayer(engine::GameObject& object, std::string_view layer) {
    for (auto* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingLayerName = std::string(layer);
    }
}

void PutFigureOnLayer(engine::GameObject& character, std::string_view layer) {
    ForEachSortingRenderer(character, true,
                           [&](engine::Renderer& r) { r.sortingLayerName = std::string(layer); });
}

void CarryAndTilt(engine::Behaviour& owner, engine::GameObject& prop, const glm::vec3& over, float degrees,
                  std::function<void()> tilted) {
    // The callbacks run after this call has returned, so they hold handles instead of the
    // references and test both before each stage. tilted is moved into the first callback and
    // copied into the second, because a captured value is const inside a lambda that is not
    // mutable.
    engine::Handle<engine::Behaviour> self(&owner);
    engine::Handle<engine::GameObject> held(&prop);
    owner.world()
        .service<engine::Tweens>()
        .Move(prop, over, GameManager::gameSpeed)
        .OnComplete([self, held, degrees, tilted = std::move(tilted)] {
            if (!self || !held) {
                return;
            }
            self->world()
                .service<engine::Tweens>()
                .Rotate(*held, {0.0f, 0.0f, degrees}, GameManager::gameSpeed)
                .OnComplete([self, held, tilted] {
                    if (self && held) {
                        tilted();
                    }
                });
        });
}

// Only the rotation goes back to zero. The prop stays where CarryAndTilt left it, so returning it
// to its place is up to upright.
void TiltUpright(engine::Behaviour& owner, engine::GameObject& prop, std::function<void()> upright) {
    engine::Handle<engine::Behaviour> self(&owner);
    engine::Handle<engine::GameObject> held(&prop);
    owner.world()
        .service<engine::Tweens>()
        .Rotate(prop, glm::vec3{0.0f}, GameManager::gameSpeed)
        .OnComplete([self, held, upright = std::move(upright)] {
            if (self && held) {
                upright();
            }
        });
}

void SlideNoteIn(engine::Behaviour& owner, engine::GameObject& note, const glm::vec3& slot, ClipPtr cashSound,
                 std::function<void()> inside) {
    engine::Handle<engine::Behaviour> self(&owner);
    engine::Handle<engine::GameObject> held(&note);
    // With the slot at y = 1.0 the note rises to 1.5, then sinks to 0.5. The layer changes between
    // the two moves, so the rise is still drawn on the layer the note came with.
    owner.world()
        .service<engine::Tweens>()
        .Move(note, {slot.x, slot.y + 0.5f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self, held, slot, cashSound = std::move(cashSound), inside = std::move(inside)] {
            if (!self || !held) {
                return;
            }
            // Behind the computer from here on: the note slides into it.
            for (auto* sprite : held->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
                sprite->sortingLayerName = "Default_Layer";
            }
            self->world()
                .service<engine::Tweens>()
                .Move(*held, {slot.x, slot.y - 0.5f, 0.0f}, GameManager::gameSpeed)
                .OnComplete([self, held, cashSound, inside] {
                    if (!self || !held) {
                        return;
                    }
                    PlaySoundEffect(cashSound);
                    held->SetActive(false);
                    inside();
                });
        });
}

bool RinseStep(engine::SkinnedSpriteMesh& foam, float amount) {
    // The colour is set to white each time, so only the opacity carries over from the call before.
    // The clamp keeps alpha from going negative: 0.05 less 0.1 stores 0 and returns true. From 1.0
    // in steps of 0.1 it takes about ten calls.
    const float alpha = foam.color.a - amount;
    foam.color = engine::Color{1.0f, 1.0f, 1.0f, alpha > 0.0f ? alpha : 0.0f};
    return alpha <= 0.0f;
}

} // namespace game

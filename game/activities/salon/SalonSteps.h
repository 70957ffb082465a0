#pragma once

#include "engine/core/Math.h"
#include "game/audio/SoundManager.h"
#include "game/input/ObjectBounds.h"

#include <functional>
#include <glm/glm.hpp>
#include <string_view>

namespace engine {
class Behaviour;
class GameObject;
class ParticleSystem;
class SkinnedSpriteMesh;
class World;
} // namespace engine

namespace game {

// Small steps the salon's controller and its props share.

// The salon's activity key reads 1: the guided activity is done and the props serve free play.
bool SalonIsFreePlay(engine::World& world);

// Every particle effect of `object` and below it, inactive ones included.
void PlayEffects(engine::GameObject& object);
void StopEffects(engine::GameObject& object);
// The same, only the effects whose object is named `name`.
void PlayEffectsNamed(engine::GameObject& object, std::string_view name);
void StopEffectsNamed(engine::GameObject& object, std::string_view name);

// Moves `effect` to `at` and plays it, with `sound` through the sound manager.
void CelebrateAt(engine::ParticleSystem* effect, const ClipPtr& sound, const glm::vec3& at);

// Every sprite renderer of `object` and below it (inactive ones included) on `layer`.
void PutSpritesOnLayer(engine::GameObject& object, std::string_view layer);
// Every drawing of a character (its sprite renderers and its skinned meshes, inactive ones
// included) on `layer`. The figures draw their arms as skinned meshes and the rest as sprites, so a
// carried customer moves as one picture.
void PutFigureOnLayer(engine::GameObject& character, std::string_view layer);

// The pour of a polish bottle or the shampoo, guided or free: `prop` is carried to `over`, then tilted
// to `degrees` about z, each in gameSpeed; then `tilted` runs. TiltUpright turns it upright again in
// gameSpeed, then runs `upright`. Nothing more runs once `owner` or the prop is gone.
void CarryAndTilt(engine::Behaviour& owner, engine::GameObject& prop, const glm::vec3& over, float degrees,
                  std::function<void()> tilted);
void TiltUpright(engine::Behaviour& owner, engine::GameObject& prop, std::function<void()> upright);

// A bank note paid into the computer at `slot`, guided or free: it rises over the slot, goes behind the
// computer ("Default_Layer") and slides down into it, each in gameSpeed; then `inside` runs, with the
// cash sound played and the note hidden. Nothing more runs once `owner` or the note is gone.
void SlideNoteIn(engine::Behaviour& owner, engine::GameObject& note, const glm::vec3& slot, ClipPtr cashSound,
                 std::function<void()> inside);

// One rinsing step: the foam loses `amount` of its opacity; true once it is gone (then fully clear).
bool RinseStep(engine::SkinnedSpriteMesh& foam, float amount);

} // namespace game

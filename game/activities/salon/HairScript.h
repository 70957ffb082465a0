#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundManager.h"

namespace engine {
class Collider2D;
}

namespace game {

// The seated customer's head in free play (a trigger tagged "hairCollider", switched on by the
// wetting): a shampoo carried onto it is poured over the head and opens the hair foam to rubbing;
// once the foam is rinsed (useDryer), every entry of a dryer starts one more drying run, each adding
// 0.1 every 0.1 s, until the hair is dry and the customer may get up. Works once the salon's
// activity is done.
class HairScript : public engine::Behaviour {
public:
    // Settings.
    engine::Handle<engine::GameObject> hairCollider; // the hair foam
    engine::Handle<engine::GameObject> character;    // the customer
    engine::Handle<engine::GameObject> hair;
    ClipPtr completeSound;
    ClipPtr completeSound1;
    engine::Handle<engine::ParticleSystem> completePS;
    engine::Handle<engine::ParticleSystem> completePS1;
    bool useDryer = false;

    // State.
    bool isShampooOn = false;
    bool ishairDry = false;
    float counter = 0.0f;
    float amount = 0.01f;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void ResetVariables();

private:
    void PourShampoo(engine::GameObject& shampoo, engine::GameObject& entering);
    engine::Sequence Pouring(engine::Handle<engine::GameObject> shampoo,
                             engine::Handle<engine::GameObject> entering);
    engine::Sequence DryingRun();
    void Dried();
};

} // namespace game

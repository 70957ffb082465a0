#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/audio/SoundManager.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A cake's icing layer (the cake's child 1: a sprite and a trigger 2D collider). Rubbing an icing
// bag (tag "icing") over it lays that bag's icing: the first entry of a bag shows its picture, fully
// see-through; each further entry of the same bag adds a tenth, and the tenth completes the layer. A
// different bag starts again with its own picture. A full layer opens the cake's decoration spots
// (only the flower's during the guided order, whose controller opens the others in turn).
class IcingCollider : public engine::Behaviour {
public:
    // For the bags "icing (1)" to "icing (6)", in that order.
    std::vector<std::shared_ptr<const engine::Sprite>> icingSprite;
    engine::Handle<engine::GameObject> placingObjectForFigure;
    engine::Handle<engine::GameObject> placingObjectForRibbon;
    engine::Handle<engine::GameObject> placingObjectForFlower;
    ClipPtr bottleSound; // loops while a bag is on the cake
    ClipPtr completeSound;
    engine::Handle<engine::ParticleSystem> completePS;

    float amount = 0.0f;
    bool doOnce = false;
    std::string icingName;
    std::string currentIcingName;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Completed();
};

} // namespace game

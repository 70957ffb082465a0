#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundManager.h"

#include <glm/glm.hpp>

namespace game {

// The customer's hair foam: rubbing it (a press on its collider and a finger that keeps moving)
// raises the foam's opacity by 0.01 on every frame the finger moved, bubbles rising meanwhile; when it
// is full the hair is lathered, which goes to the shower's HairWetScript in free play and to the
// salon's controller while the activity is guided. The opacity only starts from 0 on the first frame.
class HairShampooScript : public engine::Behaviour {
public:
    // Settings.
    engine::Handle<engine::GameObject> waterPipe; // the shower, with its HairWetScript
    ClipPtr completeSound;
    engine::Handle<engine::ParticleSystem> foamPS;
    engine::Handle<engine::ParticleSystem> completePS;

    // State.
    bool isDragging = false;
    bool doOnce = false;
    glm::vec3 location{0.0f}; // the pointer in viewport coordinates (0 to 1 across the screen)
    glm::vec3 lastPosition{0.0f};
    float opacity = 0.0f;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    // Rubbing is a finger that goes down on the foam and keeps moving, never a tap: the press is
    // handed over as the finger goes down.
    bool pressesAtOnce() const override { return true; }

private:
    glm::vec3 PointerInViewport() const;
    void Lathered();
};

} // namespace game

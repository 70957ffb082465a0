#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A glass that bottles pour into. A bottle with its cap off, dragged onto the glass, is taken from
// the finger, flies above the glass, tilts and pours until the liquid (the glass's first child, a
// sliced sprite whose height is the level) is full; then it straightens and drops where it is.
// The level is kept in the store under the liquid's name, so a poured glass is still full (and a
// glass someone drank from still empty) on the next visit.
class DrinkPouringScript : public engine::Behaviour {
public:
    static constexpr float kPourStep = 0.03f;
    static constexpr float kPourIncrement = 0.01f;
    static constexpr float kFullHeight = 0.31f;

    // The level reached by the current pour.
    float height = 0.0f;

    // Shows the stored level, if any (kept under the liquid's name: full after a pour, 0 once drunk).
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // One pouring step; true once the glass is full.
    bool DrinkInGlass(engine::GameObject& bottle);

private:
    engine::Sequence Pour(engine::Handle<engine::GameObject> bottle);
    void StartPouring(engine::GameObject& bottle, engine::GameObject& touching);
    engine::SpriteRenderer* liquid() const;
};

} // namespace game

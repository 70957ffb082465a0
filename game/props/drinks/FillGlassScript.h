#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A glass the water dispenser fills. Its first child is the liquid, a sliced sprite whose height
// is the water level; the level is kept in the store under the liquid's name, so the glass looks
// the same on the next visit.
class FillGlassScript : public engine::Behaviour {
public:
    // Settings.
    float maxHeightForLiquid = 0.3f;
    float liquidOffset = 0.01f;
    // State.
    bool isGlassFull = false;
    bool hasLiquid = false;
    engine::Handle<engine::GameObject> liquid;
    float yFill = 0.0f;

    static constexpr float kFillStep = 0.1f;

    void Start() override;
    // Reads the stored state once. The dispenser's lever calls it for the glass under its tap,
    // which may not have had its own first frame yet.
    void StartUp();
    void FillGlassWithLiquid();
    void DonotFillGlassWithLiquid();

private:
    engine::Sequence Fill();
    // The end of a filling: sound off, level stored.
    void StopSoundAndRecord();
    engine::SpriteRenderer* liquidSprite() const;
    bool startedUp_ = false;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace engine {

// Base of everything drawn in the world: sprites, skinned sprite meshes, lines, particles. World
// renderers draw sorted by sorting layer (SortingLayers), then sortingOrder, then a stable
// tie-break (the order in which they were first enabled).
class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int sortingLayerIndex() const;
    // World-space bounds of what is drawn (known headless, from the sprite files' sizes).
    virtual Bounds bounds() const = 0;
    std::uint64_t tieBreak() const { return tieBreak_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t tieBreak_ = 0;
};

// Strict weak order of drawing: true when a is drawn before (behind) b.
bool DrawnBefore(const Renderer& a, const Renderer& b);

} // namespace engine

#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class ScreenDrawer;
class SpriteMask;

// The enabled world renderers, for drawing and for "front-most under the finger" queries, the
// enabled sprite masks, and what is drawn on the screen over the world (the user interface).
class RenderRegistry final : public Subsystem {
public:
    explicit RenderRegistry(World& world) : Subsystem(world) {}

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // Sorted back to front (sorting layer, order, tie-break).
    std::vector<Renderer*> SortedBackToFront() const;
    std::uint64_t NextTieBreak() { return ++tieBreakCounter_; }

    void AddMask(SpriteMask& mask);
    void RemoveMask(SpriteMask& mask);
    const std::vector<SpriteMask*>& masks() const { return masks_; }

    // Drawn in the order added, after the world renderers and before the overlay. A drawer removes
    // itself before it goes.
    void AddScreenDrawer(ScreenDrawer& drawer);
    void RemoveScreenDrawer(ScreenDrawer& drawer);
    const std::vector<ScreenDrawer*>& screenDrawers() const { return screenDrawers_; }

private:
    std::vector<Renderer*> renderers_;
    std::vector<SpriteMask*> masks_;
    std::vector<ScreenDrawer*> screenDrawers_;
    std::uint64_t tieBreakCounter_ = 0;
};

} // namespace engine

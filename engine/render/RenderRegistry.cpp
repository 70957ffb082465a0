/*
 * Keeps three lists of borrowed pointers, for renderers, masks and screen drawers, which others
 * read to draw a frame. Adding something twice leaves one entry, and removing something absent
 * does nothing. Whatever is added must be removed before it is destroyed, or its pointer dangles.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void RenderRegistry::Add(Renderer& renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end()) {
        renderers_.push_back(&renderer);
    }
}

void RenderRegistry::Remove(Renderer& renderer) {
    std::erase(renderers_, &renderer);
}

void RenderRegistry::AddMask(SpriteMask& mask) {
    if (std::find(masks_.begin(), masks_.end(), &mask) == masks_.end()) {
        masks_.push_back(&mask);
    }
}

void RenderRegistry::RemoveMask(SpriteMask& mask) {
    std::erase(masks_, &mask);
}

std::vector<Renderer*> RenderRegistry::SortedBackToFront() const {
    // Sorts a copy, so renderers_ keeps its insertion order; the copy does not follow later
    // additions or removals.
    std::vector<Renderer*> out = renderers_;
    std::sort(out.begin(), out.end(),
              [](const Renderer* a, const Renderer* b) { return DrawnBefore(*a, *b); });
    return out;
}

void RenderRegistry::AddScreenDrawer(ScreenDrawer& drawer) {
    if (std::find(screenDrawers_.begin(), screenDrawers_.end(), &drawer) == screenDrawers_.end()) {
        screenDrawers_.push_back(&drawer);
    }
}

void RenderRegistry::RemoveScreenDrawer(ScreenDrawer& drawer) {
    std::erase(screenDrawers_, &drawer);
}

} // namespace engine

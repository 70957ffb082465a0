#include "engine/render/Renderer.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

int Renderer::sortingLayerIndex() const {
    return SortingLayers::IndexOf(sortingLayerName);
}

void Renderer::OnEnable() {
    auto& registry = world().service<RenderRegistry>();
    if (tieBreak_ == 0) {
        tieBreak_ = registry.NextTieBreak();
    }
    registry.Add(*this);
}

void Renderer::OnDisable() {
    world().service<RenderRegistry>().Remove(*this);
}

bool DrawnBefore(const Renderer& a, const Renderer& b) {
    const int la = a.sortingLayerIndex();
    const int lb = b.sortingLayerIndex();
    if (la != lb) {
        return la < lb;
    }
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder < b.sortingOrder;
    }
    return a.tieBreak() < b.tieBreak();
}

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
    std::vector<Renderer*> out = renderers_;
    std::sort(out.begin(), out.end(),
              [](const Renderer* a, const Renderer* b) { return DrawnBefore(*a, *b); });
    return out;
}

namespace {
const bool registered = RegisterType<Renderer, Behaviour>("Renderer", [](auto& t) {
    t.field("sortingLayerName", &Renderer::sortingLayerName);
    t.field("sortingOrder", &Renderer::sortingOrder);
});
} // namespace

} // namespace engine

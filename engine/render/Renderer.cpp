/*
 * Puts a renderer into the world's RenderRegistry while it is enabled and defines the order in
 * which renderers are drawn. The order compares layer index, then sortingOrder, then the tie-break
 * given out at enabling.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SortingLayers.h"

namespace engine {

int Renderer::sortingLayerIndex() const {
    return SortingLayers::IndexOf(sortingLayerName);
}

void Renderer::OnEnable() {
    auto& registry = world().service<RenderRegistry>();
    // Zero means not yet numbered, as the registry counts from 1. A renderer enabled again keeps
    // its number and so its place among equals.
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

namespace {
const bool registered = RegisterType<Renderer, Behaviour>("Renderer", [](auto& t) {
    // A misspelt layer would draw quietly on "Default": a scene file may only name defined ones.
    t.field("sortingLayerName", &Renderer::sortingLayerName, &SortingLayers::Check);
    t.field("sortingOrder", &Renderer::sortingOrder);
});
} // namespace

} // namespace engine

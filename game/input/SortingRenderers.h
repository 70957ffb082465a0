#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteRenderer.h"

#include <type_traits>

namespace game {

// Walks the renderers whose sorting an item carries: every sprite renderer of the item and its
// children, then every skinned mesh (cords and particle effects keep their own sorting). Each kind
// goes in scene order. `visit(renderer)` sees each one; a visitor that also takes an int gets the
// order the first renderer of the same kind had when its kind's walk began, the base that rules
// keeping the parts' distances use.
template <class Visit>
void ForEachSortingRenderer(const engine::GameObject& item, bool includeInactive, Visit&& visit) {
    const auto walk = [&](const auto& kind) {
        if (kind.empty()) {
            return;
        }
        const int first = kind.front()->sortingOrder;
        for (engine::Renderer* renderer : kind) {
            if constexpr (std::is_invocable_v<Visit&, engine::Renderer&, int>) {
                visit(*renderer, first);
            } else {
                visit(*renderer);
            }
        }
    };
    walk(item.GetComponentsInChildren<engine::SpriteRenderer>(includeInactive));
    walk(item.GetComponentsInChildren<engine::SkinnedSpriteMesh>(includeInactive));
}

} // namespace game

/*
 * Sorts pointers to the queued quads, which stay good only until the queue next grows or is
 * cleared.
 */
#include "engine/render/Overlay.h"

#include <algorithm>

namespace engine {

std::vector<const Overlay::Quad*> Overlay::DrawOrder() const {
    std::vector<const Quad*> out;
    out.reserve(quads_.size());
    for (const auto& q : quads_) {
        out.push_back(&q);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Quad* a, const Quad* b) { return a->depth > b->depth; });
    return out;
}

} // namespace engine

/*
 * Start sizes the line to the number of points, and LateUpdate copies each point's world position
 * into it every frame. SetThreadsSortingLayer is separate: it changes the layer of all tagged
 * threads at once.
 */
#include "game/cords/ThreadRenderer.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game {

void ThreadRenderer::Start() {
    myThreadRenderer = GetComponent<engine::LineRenderer>();
    // Counted once, so points added later are not drawn, and the list must not get shorter
    // afterwards because LateUpdate indexes up to this length.
    length = static_cast<int>(arrayOfThreadPoints.size());
    if (myThreadRenderer) {
        myThreadRenderer->setPositionCount(length);
    }
}

void ThreadRenderer::LateUpdate() {
    engine::LineRenderer* line = myThreadRenderer.get();
    if (!line) {
        return;
    }
    for (int i = 0; i < length; ++i) {
        // An empty point is skipped, and its place on the line keeps the position it had.
        if (const auto& point = arrayOfThreadPoints[static_cast<std::size_t>(i)]) {
            line->SetPosition(i, point->transform().position());
        }
    }
}

void SetThreadsSortingLayer(engine::World& world, const std::string& layer) {
    for (engine::GameObject* thread : world.FindGameObjectsWithTag("Thread")) {
        if (auto* line = thread->GetComponent<engine::LineRenderer>()) {
            line->sortingLayerName = layer;
        }
    }
}

namespace {
const bool registered = engine::RegisterType<ThreadRenderer, engine::Behaviour>(
    "ThreadRenderer", [](auto& t) { t.field("arrayOfThreadPoints", &ThreadRenderer::arrayOfThreadPoints); });
} // namespace

} // namespace game

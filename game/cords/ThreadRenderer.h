#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/LineRenderer.h"

#include <vector>

namespace game {

// Draws a cord as a line through its points, following them every frame.
class ThreadRenderer : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> arrayOfThreadPoints;
    engine::Handle<engine::LineRenderer> myThreadRenderer;
    int length = 0;

    void Start() override;
    // After every Update, so the line shows the points where the items moved them this frame.
    void LateUpdate() override;
};

// Sets the line renderer of every object tagged "Thread" to `layer`.
void SetThreadsSortingLayer(engine::World& world, const std::string& layer);

} // namespace game

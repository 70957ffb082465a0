#pragma once

#include "engine/core/Color.h"
#include "engine/core/Subsystem.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Immediate-mode quads over everything, the user interface included (the screen fader). Code
// queues its quads every frame, from Update or LateUpdate; the queue is emptied at the start of
// the next frame, so a frame that is drawn (or screenshot) twice shows the same quads. Lower depth
// is drawn in front: the fader's depth -1000 is in front of all.
class Overlay final : public Subsystem {
public:
    struct Quad {
        // Screen pixels, origin bottom left: x, y, width, height. None: the whole screen.
        std::optional<glm::vec4> rect;
        Color color = Color::Black();
        int depth = 0;
        // Tinted by color; none draws the plain colour.
        std::shared_ptr<const Sprite> sprite;
    };

    explicit Overlay(World& world) : Subsystem(world) {}

    void Queue(Quad quad) { quads_.push_back(std::move(quad)); }
    void DrawFullScreen(Color color, int depth, std::shared_ptr<const Sprite> sprite = nullptr) {
        Queue({std::nullopt, color, depth, std::move(sprite)});
    }

    // Back to front: highest depth first, equal depths in queue order.
    std::vector<const Quad*> DrawOrder() const;
    const std::vector<Quad>& quads() const { return quads_; }

    void EarlyUpdate() override { quads_.clear(); }
    void OnSceneUnloaded() override { quads_.clear(); }

private:
    std::vector<Quad> quads_;
};

} // namespace engine

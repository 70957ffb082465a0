#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// A cut-out part of a skinned character (an arm, a dress drawn over the body): a sprite drawn on
// its bone's transform. A distinct renderer type, so code that walks sprite renderers and skinned
// meshes separately sees it only in the second walk.
class SkinnedSpriteMesh : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    glm::vec2 pivot{0.5f, 0.5f};
    bool flipX = false;

    glm::vec2 drawnSize() const { return sprite ? sprite->worldSize() : glm::vec2(0.0f); }
    Bounds bounds() const override;
};

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// Hides sprite renderers that interact with masks outside (VisibleInsideMask) or inside
// (VisibleOutsideMask) its bounds: the sprite's rectangle through the object's transform, as an
// axis-aligned box. Drawing clips to the box; the sprite's shape and transparency are not used,
// which is enough for the rectangular windows of the game's machines.
class SpriteMask : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    glm::vec2 pivot{0.5f, 0.5f};

    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

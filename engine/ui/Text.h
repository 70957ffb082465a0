#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
template <> struct EnumNames<TextAnchor> {
    static constexpr EnumName names[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
};

// A text in an interface rectangle, wrapped at the rectangle's width and placed by `alignment`.
// `fontSize` is in reference pixels; the glyphs are rendered at the size they appear on screen
// (rounded up to a size step) and kept until the text or that size changes. Without a font the
// game's Andika font is used.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    std::shared_ptr<const Font> font;

    void Draw(FrameRenderer& renderer) const override;

protected:
    glm::vec2 naturalSize() const override;
};

} // namespace engine

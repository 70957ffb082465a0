#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Radial360 = 1 };
template <> struct EnumNames<ImageType> {
    static constexpr EnumName names[] = {
        {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
};
template <> struct EnumNames<FillMethod> {
    static constexpr EnumName names[] = {{"Horizontal", FillMethod::Horizontal},
                                         {"Radial360", FillMethod::Radial360}};
};

// A sprite in an interface rectangle. Sliced keeps the border (sprite pixels, shown at one
// reference pixel each) unscaled and stretches the centre. Filled shows `fillAmount` of the image:
// horizontally from the left (fillOrigin 0) or the right (1), or as a pie from the top, turning
// clockwise unless fillClockwise is false (fillOrigin 0 bottom, 1 right, 2 top, 3 left).
class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f; // 0..1
    int fillOrigin = 0;
    bool fillClockwise = true;
    glm::vec4 border{0.0f}; // sprite pixels: left, bottom, right, top

    void Draw(FrameRenderer& renderer) const override;

protected:
    glm::vec2 naturalSize() const override;
};

} // namespace engine

#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace engine {

// A TrueType font file below the asset folder; opened at the sizes texts need when drawn.
struct Font final : Asset {
    static constexpr const char* kDefaultPath = "fonts/Andika-Regular.ttf";
};

} // namespace engine

#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace engine {

// A TrueType font file in the asset store's font folder (`path` is its file name there); opened at the
// sizes texts need when drawn.
struct Font final : Asset {
    static constexpr const char* kDefaultFile = "Andika-Regular.ttf";
};

} // namespace engine

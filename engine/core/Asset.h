#pragma once

#include <string>

namespace engine {

// Base of loaded assets (sprites, sound clips, animation clips, fonts). Assets are shared, immutable
// once loaded, and named by their path below the asset folder.
struct Asset {
    virtual ~Asset() = default;
    std::string path;
};

} // namespace engine

/*
 * Registers, while static objects are set up, a loader for Font assets; it checks that the file
 * exists and returns an object that holds just the path, without opening the font.
 */
#include "engine/render/Font.h"

#include "engine/core/Assets.h"

#include <filesystem>

namespace engine {

namespace {
const bool loaderRegistered = Assets::RegisterLoader(
    std::type_index(typeid(Font)), [](Assets& assets, const std::string& path, std::string& error) {
        std::error_code ec;
        // With the error_code a failed lookup reads as "not a file" instead of throwing.
        if (!std::filesystem::is_regular_file(assets.ResolveFont(path), ec)) {
            error = "no such font file";
            return std::shared_ptr<const Asset>();
        }
        auto font = std::make_shared<Font>();
        font->path = path;
        return std::shared_ptr<const Asset>(std::move(font));
    });
} // namespace

} // namespace engine

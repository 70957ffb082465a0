#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Subsystem.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace engine {

// The asset store: loads sprites, sounds, clips and fonts by their path below the asset folder, once
// each, and hands out shared immutable copies. Each asset type's module registers its loader.
class Assets final : public Subsystem {
public:
    using Loader = std::function<std::shared_ptr<const Asset>(Assets& assets, const std::string& path,
                                                              std::string& error)>;

    explicit Assets(World& world);

    // Static registration, next to the asset type (like component types).
    static bool RegisterLoader(std::type_index type, Loader loader);

    // Folder that asset paths are relative to: $PLAYTOWN_ASSETS, else the installed game's assets
    // when the program runs from an installation, else the folder the build was configured with (the
    // source tree's assets folder unless PLAYTOWN_ASSET_DIR says otherwise).
    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    std::filesystem::path Resolve(const std::string& path) const { return root_ / path; }
    // Folder of the font files (fonts come from a font package, not from the asset folder):
    // $PLAYTOWN_FONTS, else the installed game's fonts, else the folder the build was configured with
    // (the build's own copy unless PLAYTOWN_FONT_DIR says otherwise).
    const std::filesystem::path& fontFolder() const { return fontFolder_; }
    void setFontFolder(std::filesystem::path folder) { fontFolder_ = std::move(folder); }
    std::filesystem::path ResolveFont(const std::string& file) const { return fontFolder_ / file; }

    // Cached. Null (and the error logged once) when the asset cannot be loaded.
    std::shared_ptr<const Asset> Load(std::type_index type, const std::string& path);
    template <class T> std::shared_ptr<const T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<const T>(Load(std::type_index(typeid(T)), path));
    }
    // The last load error (for scene checks).
    const std::string& lastError() const { return lastError_; }

private:
    std::filesystem::path root_;
    std::filesystem::path fontFolder_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const Asset>> cache_;
    std::string lastError_;
};

} // namespace engine

#include "engine/core/Assets.h"

#include "engine/platform/Log.h"
#include "engine/platform/ProgramFolder.h"

#include <cstdlib>

namespace engine {

namespace {
std::map<std::type_index, Assets::Loader>& Loaders() {
    static std::map<std::type_index, Assets::Loader> loaders;
    return loaders;
}
} // namespace

namespace {
// $variable when set; else `sub` of the installed game's data folder when the program runs from an
// installation (the data folder sits at PLAYTOWN_INSTALLED_DATA from the program's folder, as the
// install rules put it); else the folder the build was configured with.
std::filesystem::path Choose(const char* variable, const char* sub, const char* configured) {
    if (const char* value = std::getenv(variable); value && *value) {
        return value;
    }
    if (const auto program = ProgramFolder(); !program.empty()) {
        auto installed = (program / PLAYTOWN_INSTALLED_DATA / sub).lexically_normal();
        std::error_code ec;
        if (std::filesystem::is_directory(installed, ec)) {
            return installed;
        }
    }
    return configured;
}
} // namespace

Assets::Assets(World& world)
    : Subsystem(world), root_(Choose("PLAYTOWN_ASSETS", "assets", PLAYTOWN_ASSET_DIR)),
      fontFolder_(Choose("PLAYTOWN_FONTS", "fonts", PLAYTOWN_FONT_DIR)) {}

bool Assets::RegisterLoader(std::type_index type, Loader loader) {
    Loaders()[type] = std::move(loader);
    return true;
}

std::shared_ptr<const Asset> Assets::Load(std::type_index type, const std::string& path) {
    const auto key = std::make_pair(type, path);
    if (auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    auto loader = Loaders().find(type);
    std::string error;
    std::shared_ptr<const Asset> asset;
    if (loader == Loaders().end()) {
        error = "no loader for this asset type";
    } else {
        asset = loader->second(*this, path, error);
    }
    if (!asset) {
        lastError_ = "Assets::Load(): " + path + ": " + (error.empty() ? "cannot load" : error);
        Log::Error(lastError_);
    }
    cache_[key] = asset;
    return asset;
}

} // namespace engine

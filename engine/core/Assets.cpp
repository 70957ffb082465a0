#include "engine/core/Assets.h"

#include "engine/platform/Log.h"

#include <cstdlib>

namespace engine {

namespace {
std::map<std::type_index, Assets::Loader>& Loaders() {
    static std::map<std::type_index, Assets::Loader> loaders;
    return loaders;
}
} // namespace

namespace {
std::filesystem::path FromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path(fallback);
}
} // namespace

Assets::Assets(World& world)
    : Subsystem(world), root_(FromEnvironment("PLAYTOWN_ASSETS", PLAYTOWN_ASSET_DIR)),
      fontFolder_(FromEnvironment("PLAYTOWN_FONTS", PLAYTOWN_FONT_DIR)) {}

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

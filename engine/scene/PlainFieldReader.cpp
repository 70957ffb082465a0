/*
 * Serves the values of plain fields while objects are being built, loading assets through the
 * world's store. A failure leaves its reason in `detail_`, which TakeDetail hands out and clears.
 */
#include "engine/scene/PlainFieldReader.h"

#include "engine/core/Assets.h"
#include "engine/core/World.h"

#include <filesystem>
#include <utility>

namespace engine::detail {

Object* PlainFieldReader::ResolveReference(const nlohmann::json&, bool, bool (*)(const Object*)) {
    detail_ = "references are resolved in the second pass";
    return nullptr;
}

std::shared_ptr<const Asset> PlainFieldReader::LoadAsset(std::type_index type, const std::string& path) {
    Assets& assets = world_.service<Assets>();
    auto asset = assets.Load(type, path);
    if (!asset && detail_.empty()) {
        std::error_code ec;
        // Checked only after a failed load, to tell a missing file from one that does not load; an
        // error from the check itself counts as missing.
        if (!std::filesystem::exists(assets.Resolve(path), ec)) {
            detail_ = "missing asset \"" + path + "\" (no file " + assets.Resolve(path).string() + ")";
        } else {
            detail_ = "asset \"" + path + "\" cannot be loaded";
        }
    }
    return asset;
}

void PlainFieldReader::Error(const std::string& message) {
    if (detail_.empty()) {
        detail_ = message;
    }
}

std::string PlainFieldReader::TakeDetail() {
    return std::exchange(detail_, {});
}

} // namespace engine::detail

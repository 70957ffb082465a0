#include "engine/platform/DataFolder.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::optional<std::filesystem::path> EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error).lexically_normal();
    if (error) {
        Log::Error("DataFolder::Resolve(): cannot make '" + folder.string() +
                   "' absolute: " + error.message());
        return std::nullopt;
    }
    // SDL's path ends in a separator; without it the folder's name is its last component.
    if (absolute.filename().empty() && absolute.has_parent_path()) {
        absolute = absolute.parent_path();
    }
    std::filesystem::create_directories(absolute, error);
    // create_directories reports an existing file in the way as success on some library versions,
    // so check what is actually there.
    if (error || !std::filesystem::is_directory(absolute)) {
        std::string reason = error ? error.message() : "a file with that name is in the way";
        Log::Error("DataFolder::Resolve(): cannot create data folder '" + absolute.string() + "': " + reason);
        return std::nullopt;
    }
    return absolute;
}

} // namespace

std::optional<std::filesystem::path> DataFolder::Resolve(const std::filesystem::path& overridePath) {
    if (!overridePath.empty()) {
        return EnsureFolder(overridePath);
    }
    // SDL_GetPrefPath needs no SDL_Init and creates the folder itself.
    char* prefPath = SDL_GetPrefPath(kOrganisation, kApplication);
    if (prefPath == nullptr) {
        Log::Error(std::string("DataFolder::Resolve(): no per-user data folder: ") + SDL_GetError());
        return std::nullopt;
    }
    std::filesystem::path folder(prefPath);
    SDL_free(prefPath);
    return EnsureFolder(folder);
}

} // namespace engine

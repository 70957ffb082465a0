#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The per-user folder where the game keeps its store and room files.
class DataFolder {
public:
    // Names handed to SDL_GetPrefPath; on Linux the folder is $XDG_DATA_HOME/<organisation>/<app>/
    // (or ~/.local/share/... without the variable).
    static constexpr const char* kOrganisation = "Playtown";
    static constexpr const char* kApplication = "playtown";

    // `overridePath` is the --data-dir argument; empty means "use the platform's folder". The folder
    // is created (with its parents) when missing and returned as an absolute path. Returns nullopt,
    // with an error in the log, when it cannot be created or is not a folder.
    [[nodiscard]] static std::optional<std::filesystem::path>
    Resolve(const std::filesystem::path& overridePath = {});
};

} // namespace engine

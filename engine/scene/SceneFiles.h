#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Scene files: assets/scenes/<scene name>.json (the name may contain spaces and dots, "7. Dining
// Room Scene.json"). Install makes them the scene manager's default source, so
// world.scenes().LoadScene("Test Room") reads "scenes/Test Room.json" below the asset root.
class SceneFiles {
public:
    static void Install(World& world);

    static std::filesystem::path Folder(World& world);
    static std::string Label(const std::string& sceneName) { return "scenes/" + sceneName + ".json"; }
    // The scene names found in the folder, sorted.
    static std::vector<std::string> List(World& world);

    // The scene manager's build step for one document: builds and resolves it into the constructing
    // world. False with every error in `error` (one a line).
    [[nodiscard]] static bool Build(World& world, const nlohmann::json& document, const std::string& label,
                                    const std::string& sceneName, std::string& error);

    // Loads a scene written as JSON text now, as LoadSceneNow would load a file (tests, tools). On
    // failure the active scene stays and `error` says why.
    [[nodiscard]] static bool LoadFromString(World& world, const std::string& sceneName,
                                             std::string_view json, std::string& error);

    // Builds and resolves the scene file `sceneName` without activating anything, then removes it
    // again: the scene check. The active scene is untouched.
    [[nodiscard]] static bool Check(World& world, const std::string& sceneName, std::string& error);
    // Same for a prefab.
    [[nodiscard]] static bool CheckPrefab(World& world, const std::string& prefabName, std::string& error);
};

} // namespace engine

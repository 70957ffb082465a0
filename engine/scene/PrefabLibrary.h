#pragma once

#include "engine/core/Subsystem.h"

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class GameObject;

// Prefab files: reusable object subtrees in assets/prefabs/<name>.json (names may have folders,
// "Characters/Woman"). A prefab file is one object entry, written like an object of a scene file; "/"
// in its references means the prefab's root. Parsed files are kept for the world's lifetime.
class PrefabLibrary final : public Subsystem {
public:
    explicit PrefabLibrary(World& world);

    // Defaults to the "prefabs" folder of the asset root (followed if the root changes).
    std::filesystem::path folder() const;
    void setFolder(std::filesystem::path folder);

    // The file's label in messages: "prefabs/Characters/Woman.json".
    static std::string Label(const std::string& name);
    bool Exists(const std::string& name) const;
    // The parsed prefab, or null with `error` (unknown prefab, malformed file).
    std::shared_ptr<const nlohmann::json> Document(const std::string& name, std::string& error);
    // A prefab given in code (tests); replaces a file of the same name.
    void Define(const std::string& name, nlohmann::json document);

    // A new copy of the prefab under `parent` (nullptr: top level of the active scene). Its
    // components wake as the object is created (or when the world's construction ends). Null, with
    // the error logged, when the prefab cannot be built; nothing is left behind then.
    GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
    // Like Instantiate, with the error returned instead of logged.
    GameObject* Instantiate(const std::string& name, GameObject* parent, std::string& error);

private:
    std::filesystem::path folder_; // empty: below the asset root
    std::map<std::string, std::shared_ptr<const nlohmann::json>> documents_;
};

} // namespace engine

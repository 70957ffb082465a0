/*
 * Keeps parsed prefab documents by name and builds copies of them in the world. Document fills the
 * cache from files and Define fills it from code; both forms of Instantiate run a SceneBuilder,
 * which builds the objects first and resolves their references second.
 */
#include "engine/scene/PrefabLibrary.h"

#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

PrefabLibrary::PrefabLibrary(World& world) : Subsystem(world) {}

std::filesystem::path PrefabLibrary::folder() const {
    return folder_.empty() ? world().service<Assets>().root() / "prefabs" : folder_;
}

void PrefabLibrary::setFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    // Cached documents came from the old folder; those given to Define are dropped too.
    documents_.clear();
}

std::string PrefabLibrary::Label(const std::string& name) {
    return "prefabs/" + name + ".json";
}

bool PrefabLibrary::Exists(const std::string& name) const {
    std::error_code ec;
    return documents_.count(name) > 0 || std::filesystem::is_regular_file(folder() / (name + ".json"), ec);
}

std::shared_ptr<const nlohmann::json> PrefabLibrary::Document(const std::string& name, std::string& error) {
    // The cache comes first, so a defined prefab needs no file and its name is not checked.
    if (auto it = documents_.find(name); it != documents_.end()) {
        return it->second;
    }
    // A leading '/' would make the joined path absolute and ".." could climb out of the folder.
    // Any ".." is refused, even inside a name such as "a..b".
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        error = "bad prefab name \"" + name + "\"";
        return nullptr;
    }
    const std::filesystem::path file = folder() / (name + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "unknown prefab \"" + name + "\" (no file " + Label(name) + ")";
        return nullptr;
    }
    auto parsed = JsonFile::Read(file, Label(name), error);
    if (!parsed) {
        return nullptr;
    }
    auto doc = std::make_shared<const nlohmann::json>(std::move(*parsed));
    // Reached only after a good parse, so a file that failed is read again on the next call.
    documents_[name] = doc;
    return doc;
}

void PrefabLibrary::Define(const std::string& name, nlohmann::json document) {
    documents_[name] = std::make_shared<const nlohmann::json>(std::move(document));
}

GameObject* PrefabLibrary::Instantiate(const std::string& name, GameObject* parent) {
    std::string error;
    GameObject* object = Instantiate(name, parent, error);
    if (!object) {
        Log::Error("PrefabLibrary::Instantiate(): " + error);
    }
    return object;
}

GameObject* PrefabLibrary::Instantiate(const std::string& name, GameObject* parent, std::string& error) {
    World& w = world();
    // Construction stays open until references are resolved, so components do not wake with those
    // fields still unset.
    w.BeginConstruction();
    SceneBuilder builder(w);
    GameObject* root = builder.BuildPrefab(name, parent);
    if (root) {
        builder.ResolveReferences();
    }
    // Tests the collected errors, not `root`, because a root can come back even though one of its
    // keys or references failed.
    if (!builder.ok()) {
        error = builder.ErrorText();
        // Never activated: destroying now frees it at the end of the frame without any lifecycle step.
        for (GameObject* built : builder.roots()) {
            w.Destroy(*built);
        }
        w.EndConstruction();
        return nullptr;
    }
    w.EndConstruction();
    return root;
}

} // namespace engine

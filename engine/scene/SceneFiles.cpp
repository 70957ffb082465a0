/*
 * Bridges scene and prefab documents to the world's scene manager. Each path ends in a
 * SceneBuilder, which is given a document or prefab name, asked to resolve references and then
 * queried for errors. Loading through a SceneSource calls Build and leaves the result in the
 * world, which must already be constructing; the two checks open and close construction themselves
 * and destroy what they built. A parsed document has to outlive ResolveReferences, because pending
 * references hold pointers into its JSON values.
 */
#include "engine/scene/SceneFiles.h"

#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <memory>

namespace engine {

std::filesystem::path SceneFiles::Folder(World& world) {
    return world.service<Assets>().root() / "scenes";
}

std::vector<std::string> SceneFiles::List(World& world) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a missing or unreadable folder gives an end iterator, so the list comes
    // back empty.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(world), ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // stem() drops only the last extension, so dots inside a scene name survive: "7.
            // Dining Room Scene.json" gives "7. Dining Room Scene".
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

bool SceneFiles::Build(World& world, const nlohmann::json& document, const std::string& label,
                       const std::string& sceneName, std::string& error) {
    SceneBuilder builder(world);
    builder.BuildScene(document, label, sceneName);
    builder.ResolveReferences();
    // On success `error` is left as the caller passed it; only the return value tells the outcome.
    if (!builder.ok()) {
        error = builder.ErrorText();
        return false;
    }
    return true;
}

void SceneFiles::Install(World& world) {
    SceneSource source;
    // The lambda keeps a reference to the world, so the world must outlive this source.
    source.exists = [&world](const std::string& name) {
        // A scene is named, not given as a path: "../scenes/Test Room" is no scene of this folder.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos) {
            return false;
        }
        std::error_code ec;
        return std::filesystem::is_regular_file(Folder(world) / (name + ".json"), ec);
    };
    // The document is a local that lives until Build returns, which covers both builder passes.
    // When Read yields nothing, Build is not run and `error` is left to Read.
    source.build = [](World& w, const std::string& name, std::string& error) {
        auto document = JsonFile::Read(Folder(w) / (name + ".json"), Label(name), error);
        return document && Build(w, *document, Label(name), name, error);
    };
    world.scenes().setDefaultSource(std::move(source));
}

bool SceneFiles::LoadFromString(World& world, const std::string& sceneName, std::string_view json,
                                std::string& error) {
    auto document = JsonFile::Parse(json, Label(sceneName), error);
    if (!document) {
        return false;
    }
    // The build function owns the document through the shared pointer, so it can run after the
    // caller's text is gone, and copying the std::function does not copy the JSON tree.
    auto shared = std::make_shared<nlohmann::json>(std::move(*document));
    SceneSource source;
    // Answers to this one name only, unlike the folder source, which looks at the disk.
    source.exists = [sceneName](const std::string& name) {
        return name == sceneName;
    };
    source.build = [shared](World& w, const std::string& name, std::string& buildError) {
        return Build(w, *shared, Label(name), name, buildError);
    };
    world.scenes().RegisterScene(sceneName, std::move(source));
    if (!world.scenes().LoadSceneNow(sceneName)) {
        error = world.scenes().lastError();
        return false;
    }
    return true;
}

namespace {
// Removes what a check built: nothing was activated, so no lifecycle step runs when it goes.
void Discard(World& world, const SceneBuilder& builder) {
    // The objects go before construction ends, so EndConstruction does not run with the checked
    // tree still standing.
    for (GameObject* root : builder.roots()) {
        world.Destroy(*root);
    }
    world.EndConstruction();
}
} // namespace

bool SceneFiles::Check(World& world, const std::string& sceneName, std::string& error) {
    auto document = JsonFile::Read(Folder(world) / (sceneName + ".json"), Label(sceneName), error);
    if (!document) {
        return false;
    }
    world.BeginConstruction();
    SceneBuilder builder(world);
    builder.BuildScene(*document, Label(sceneName), sceneName);
    builder.ResolveReferences();
    // Assigned on success too, so text from an earlier call does not linger. It is taken before
    // Discard, while the objects still exist.
    error = builder.ErrorText();
    Discard(world, builder);
    return builder.ok();
}

bool SceneFiles::CheckPrefab(World& world, const std::string& prefabName, std::string& error) {
    world.BeginConstruction();
    SceneBuilder builder(world);
    // A null root means the build failed, so there is nothing to resolve. Discard still runs
    // below, because BeginConstruction needs its matching end.
    if (builder.BuildPrefab(prefabName, nullptr)) {
        builder.ResolveReferences();
    }
    error = builder.ErrorText();
    Discard(world, builder);
    return builder.ok();
}

} // namespace engine

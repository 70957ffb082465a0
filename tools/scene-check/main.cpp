// scene-check ASSET_DIR: builds every scene (ASSET_DIR/scenes/*.json) and prefab
// (ASSET_DIR/prefabs/**/*.json) headless, resolves every reference and asset, prints one line per
// file and exits 1 if any of them fails. Nothing is activated, so no game code runs.
#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneFiles.h"
#include "game/ProjectSettings.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> PrefabNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            std::filesystem::path relative = std::filesystem::relative(it->path(), folder);
            relative.replace_extension();
            names.push_back(relative.generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// One world per file, so one file's state never hides another's error.
std::unique_ptr<engine::World> MakeWorld(const std::filesystem::path& assets) {
    auto world = std::make_unique<engine::World>();
    // Scenes name the game's physics and sorting layers.
    game::ApplyProjectSettings(*world);
    world->service<engine::Assets>().setRoot(assets);
    world->service<engine::PrefabLibrary>().setFolder(assets / "prefabs");
    return world;
}

// The first line of the error, with a count of the others.
std::string Summary(const std::string& error) {
    const auto newline = error.find('\n');
    if (newline == std::string::npos) {
        return error;
    }
    const auto more = std::count(error.begin(), error.end(), '\n');
    return error.substr(0, newline) + " (and " + std::to_string(more) + " more)";
}

} // namespace

int main(int argc, char** argv) {
    bool verbose = false;
    std::filesystem::path assets;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-v" || arg == "--verbose") {
            verbose = true;
        } else if (assets.empty()) {
            assets = arg;
        } else {
            assets.clear();
            break;
        }
    }
    if (assets.empty()) {
        std::fprintf(stderr, "usage: scene-check [-v] ASSET_DIR\n");
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec)) {
        std::fprintf(stderr, "scene-check: %s is not a folder\n", assets.string().c_str());
        return 2;
    }

    int failures = 0;
    int files = 0;
    auto report = [&](const std::string& label, bool ok, const std::string& error) {
        ++files;
        if (ok) {
            std::printf("ok   %s\n", label.c_str());
            return;
        }
        ++failures;
        std::printf("FAIL %s\n", (verbose ? error : Summary(error)).c_str());
    };

    // One check: whatever a file does, it is that file's FAIL line and the next file is checked.
    auto check = [&](const std::string& label, auto&& run) {
        std::string error;
        bool ok = false;
        try {
            auto w = MakeWorld(assets);
            ok = run(*w, error);
        } catch (const std::exception& e) {
            error = label + ": " + e.what();
        }
        report(label, ok, error);
    };
    {
        auto world = MakeWorld(assets);
        for (const std::string& name : engine::SceneFiles::List(*world)) {
            check(engine::SceneFiles::Label(name), [&](engine::World& w, std::string& error) {
                return engine::SceneFiles::Check(w, name, error);
            });
        }
    }
    for (const std::string& name : PrefabNames(assets / "prefabs")) {
        check(engine::PrefabLibrary::Label(name), [&](engine::World& w, std::string& error) {
            return engine::SceneFiles::CheckPrefab(w, name, error);
        });
    }
    std::printf("%d file(s), %d failed\n", files, failures);
    return failures == 0 ? 0 : 1;
}

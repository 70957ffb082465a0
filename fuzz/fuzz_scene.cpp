// Any bytes as a scene file: it is built, or refused with errors that say where, and a built scene
// plays a few frames; never a crash, a hang, a leak or an exception out of the game.
#include "engine/core/Device.h"
#include "engine/core/World.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneFiles.h"
#include "fuzz/ScratchFolder.h"
#include "game/ProjectSettings.h"
#include "game/state/SharedState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

std::filesystem::path dataFolder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dataFolder = ScratchFolder(std::filesystem::temp_directory_path(), "fuzz-scene");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::LogCapture quiet;
    // Every input starts from a new launch: nothing a former input left in shared state counts.
    game::ResetForNewLaunch();
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        std::filesystem::remove_all(entry.path());
    }

    engine::WorldSettings settings;
    settings.headless = true;
    settings.screenSize = {320, 180};
    engine::World world(settings);
    game::ApplyProjectSettings(world);
    world.service<engine::Device>().setDataFolder(dataFolder);

    // The scene's own name, so that a real scene file builds as itself.
    std::string error;
    std::string name = "Fuzz";
    if (auto document = engine::JsonFile::Parse(text, "fuzz.json", error)) {
        if (document->is_object() && document->contains("scene") && (*document)["scene"].is_string()) {
            name = (*document)["scene"].get<std::string>();
        }
    }
    if (name.empty() || name.find('/') != std::string::npos) {
        name = "Fuzz";
    }
    if (engine::SceneFiles::LoadFromString(world, name, text, error)) {
        for (int frame = 0; frame < 4; ++frame) {
            world.Step(1.0 / 60.0);
        }
    }
    return 0;
}

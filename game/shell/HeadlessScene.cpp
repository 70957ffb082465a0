/*
 * Builds a private headless world around one scene and steps it at a fixed frame time. The
 * constructor sets up shared state, services and folder before loading, and the destructor undoes
 * this in reverse.
 */
#include "game/shell/HeadlessScene.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/platform/PersistentStore.h"
#include "engine/scene/SceneFiles.h"
#include "game/ProjectSettings.h"
#include "game/state/SharedState.h"

#include <atomic>
#include <unistd.h>

namespace game {

HeadlessScene::HeadlessScene(const std::string& scene, glm::ivec2 screen,
                             const std::function<void(engine::World&)>& prepare) {
    static std::atomic<int> counter{0};
    // The process id separates concurrent processes, and the atomic counter separates instances
    // within one.
    folder_ = std::filesystem::temp_directory_path() /
              ("playtown-headless-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    std::filesystem::create_directories(folder_, ec);
    ResetForNewLaunch();
    engine::WorldSettings settings;
    settings.headless = true;
    settings.screenSize = screen;
    world_ = std::make_unique<engine::World>(settings);
    ApplyProjectSettings(*world_);
    engine::SceneFiles::Install(*world_);
    world_->AddService(std::make_unique<engine::Prefs>(*world_, engine::PersistentStore::InMemory()));
    world_->service<engine::Device>().setDataFolder(folder_);
    // Runs after the services are added, so it can already use Prefs, and before any object of the
    // scene exists.
    if (prepare) {
        prepare(*world_);
    }
    loaded_ = world_->scenes().LoadSceneNow(scene);
}

HeadlessScene::~HeadlessScene() {
    // The world goes first, while the shared values and the folder it may still use are in place.
    world_.reset();
    ResetForNewLaunch();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void HeadlessScene::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        world_->Step(kFrame);
    }
}

void HeadlessScene::Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.5 s gives about 30.5, cut to 30, even if the
    // division lands just under 30.
    Frames(static_cast<int>(seconds / kFrame + 0.5));
}

} // namespace game

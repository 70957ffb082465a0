/*
 * Gives each test its own engine world and lets the test drive it by hand: objects are made, input
 * is queued and time moves only through Step() or Frames(). Scenes built in code are registered on
 * the world as a pair of callbacks. The asset folder is created on the first call of assetRoot(),
 * which the write helpers go through, so a test that needs no files leaves the disk alone.
 */
#include "support/WorldFixture.h"

#include "engine/core/Assets.h"
#include "support/Probe.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace support {

WorldFixture::WorldFixture() : world_(std::make_unique<engine::World>()) {
    Probe::Events().clear();
}

WorldFixture::~WorldFixture() {
    // The world goes before the folder it reads from. Members are destroyed only after this body,
    // so without the reset it would outlive its files.
    world_.reset();
    if (!assetRoot_.empty()) {
        // With an error code remove_all() does not throw on a file system error; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(assetRoot_, ec);
    }
}

engine::GameObject& WorldFixture::Make(const std::string& name, engine::GameObject* parent) {
    return world_->CreateObject(name, parent);
}

void WorldFixture::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) {
        world_->Step(seconds);
    }
}

void WorldFixture::Press(glm::vec2 screen, int finger) {
    world_->input().Push({engine::InputEvent::Kind::FingerDown, finger, screen, finger == 0});
}
void WorldFixture::MoveTo(glm::vec2 screen, int finger) {
    world_->input().Push({engine::InputEvent::Kind::FingerMove, finger, screen, finger == 0});
}
void WorldFixture::Release(glm::vec2 screen, int finger) {
    world_->input().Push({engine::InputEvent::Kind::FingerUp, finger, screen, finger == 0});
}

void WorldFixture::DefineScene(const std::string& name, std::function<void(engine::World&)> build) {
    // Without the qualifier the name would find this two-argument member instead of the free
    // function.
    support::DefineScene(*world_, name, std::move(build));
}

void DefineScene(engine::World& world, const std::string& name, std::function<void(engine::World&)> build) {
    engine::SceneSource source;
    // The name is captured by copy because the callbacks are kept after this call returns.
    source.exists = [name](const std::string& n) {
        return n == name;
    };
    source.build = [build = std::move(build)](engine::World& w, const std::string&, std::string&) {
        build(w);
        return true;
    };
    world.scenes().RegisterScene(name, std::move(source));
}

const std::filesystem::path& WorldFixture::assetRoot() {
    if (assetRoot_.empty()) {
        static std::atomic<int> counter{0};
        // The process id keeps test processes running side by side apart, the counter the fixtures
        // within one: process 4321 gets playtown-assets-4321-0, then playtown-assets-4321-1.
        assetRoot_ = std::filesystem::temp_directory_path() /
                     ("playtown-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(assetRoot_);
        world_->service<engine::Assets>().setRoot(assetRoot_);
    }
    return assetRoot_;
}

void WorldFixture::WriteAsset(const std::string& path, const std::string& content) {
    // The path must be relative, since an absolute one would replace the root when joined.
    const std::filesystem::path file = assetRoot() / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the world can read the file at
    // once.
    std::ofstream(file, std::ios::binary) << content;
}

void WorldFixture::WriteSvg(const std::string& path, int width, int height) {
    WriteAsset(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                         "\" height=\"" + std::to_string(height) + "\"></svg>\n");
}

} // namespace support

#pragma once

#include "engine/core/World.h"

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace game {

// A scene of the game opened headless from its file, as the program opens it: the project's
// settings, the scene files, a store in memory and a data folder of its own (removed again), every
// shared value as at a launch. For the tools, tests and benchmarks that play a real scene without
// the program around it.
class HeadlessScene {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // `prepare` runs on the world before the scene loads (progress to start from, say).
    explicit HeadlessScene(const std::string& scene, glm::ivec2 screen = {1920, 1080},
                           const std::function<void(engine::World&)>& prepare = {});
    ~HeadlessScene();
    HeadlessScene(const HeadlessScene&) = delete;
    HeadlessScene& operator=(const HeadlessScene&) = delete;

    bool loaded() const { return loaded_; }
    engine::World& world() { return *world_; }
    void Frames(int count);
    void Run(double seconds);

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::World> world_;
    bool loaded_ = false;
};

} // namespace game

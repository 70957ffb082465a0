#pragma once

#include "engine/core/World.h"

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace support {

// Registers a scene made in code on `world`: `build` runs while the world constructs, as a scene
// file would.
void DefineScene(engine::World& world, const std::string& name, std::function<void(engine::World&)> build);

// A fresh headless world per test, with shortcuts for building small trees, stepping frames,
// touching the screen, registering scenes built in code and writing asset files to a temporary
// asset folder. Clears the Probe event log.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    WorldFixture();
    ~WorldFixture() override;

    engine::World& world() { return *world_; }
    // A new active object (its components wake as they are added).
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr);
    template <class T> T& MakeWith(const std::string& name, engine::GameObject* parent = nullptr) {
        return Make(name, parent).AddComponent<T>();
    }

    void Step(double seconds = kFrame) { world_->Step(seconds); }
    void Frames(int count, double seconds = kFrame);

    // Finger 0 (as the mouse), in screen pixels.
    void Press(glm::vec2 screen, int finger = 0);
    void MoveTo(glm::vec2 screen, int finger = 0);
    void Release(glm::vec2 screen, int finger = 0);

    // A scene made in code: `build` runs while the world constructs, as a scene file would.
    void DefineScene(const std::string& name, std::function<void(engine::World&)> build);

    // A temporary asset folder that the world's asset store, scene files and prefabs read from.
    const std::filesystem::path& assetRoot();
    void WriteAsset(const std::string& path, const std::string& content);
    // A minimal SVG of the given pixel size.
    void WriteSvg(const std::string& path, int width = 100, int height = 100);

private:
    std::unique_ptr<engine::World> world_;
    std::filesystem::path assetRoot_;
};

} // namespace support

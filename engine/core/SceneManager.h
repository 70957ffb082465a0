#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

// Progress of an asynchronous scene load, polled by the caller (the loading screen's bar).
struct AsyncOperation {
    float progress = 0.0f; // 0..1; 1 once the new scene is active
    bool isDone = false;
    bool failed = false;
};

// Where scenes come from: the scene files (the default source) or scenes built in code by tests.
struct SceneSource {
    std::function<bool(const std::string& name)> exists;
    // Builds the scene's objects into the world (the world is constructing meanwhile). Returns false
    // with a message when the scene cannot be built; the world then removes whatever was built.
    std::function<bool(World& world, const std::string& name, std::string& error)> build;
};

// The scene list and numbers, the active scene's name, and scene switching. A switch replaces every
// object of the active scene (kept-alive objects stay) at the start of a frame: the old scene's
// objects are disabled and destroyed, the new scene's are created, then enabled in scene order, and
// their Start steps run in that same frame.
class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}

    // Scene number = index in this list.
    void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    std::optional<std::string> NameOf(int number) const;
    int NumberOf(const std::string& name) const;

    void setDefaultSource(SceneSource source) { defaultSource_ = std::move(source); }
    void RegisterScene(std::string name, SceneSource source);
    bool Exists(const std::string& name) const;

    // Switches at the start of the next frame. False (and an error in the log) for an unknown scene.
    bool LoadScene(const std::string& name);
    // Switches after a few frames, reporting progress. Null for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Switches at once (start-up, tools, tests). False with lastError() when the scene cannot be built.
    bool LoadSceneNow(const std::string& name);

    const std::string& activeSceneName() const { return active_; }
    const std::string& lastError() const { return lastError_; }
    bool switchPending() const { return pending_.has_value(); }

    // Called by the world at the start of every frame.
    void Process();

private:
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int framesLeft;
    };
    const SceneSource* SourceFor(const std::string& name) const;

    World& world_;
    std::vector<std::string> buildList_;
    SceneSource defaultSource_;
    std::vector<std::pair<std::string, SceneSource>> registered_;
    std::optional<Pending> pending_;
    std::string active_;
    std::string lastError_;
};

} // namespace engine

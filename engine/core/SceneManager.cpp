#include "engine/core/SceneManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

std::optional<std::string> SceneManager::NameOf(int number) const {
    if (number < 0 || number >= static_cast<int>(buildList_.size())) {
        return std::nullopt;
    }
    return buildList_[static_cast<std::size_t>(number)];
}

int SceneManager::NumberOf(const std::string& name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

void SceneManager::RegisterScene(std::string name, SceneSource source) {
    for (auto& [n, s] : registered_) {
        if (n == name) {
            s = std::move(source);
            return;
        }
    }
    registered_.emplace_back(std::move(name), std::move(source));
}

const SceneSource* SceneManager::SourceFor(const std::string& name) const {
    for (const auto& [n, s] : registered_) {
        if (n == name) {
            return &s;
        }
    }
    if (defaultSource_.exists && defaultSource_.exists(name)) {
        return &defaultSource_;
    }
    return nullptr;
}

bool SceneManager::Exists(const std::string& name) const {
    return SourceFor(name) != nullptr;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        lastError_ = "SceneManager::LoadScene(): no scene named \"" + name + "\"";
        Log::Error(lastError_);
        return false;
    }
    pending_ = Pending{name, std::make_shared<AsyncOperation>(), 0};
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Exists(name)) {
        lastError_ = "SceneManager::LoadSceneAsync(): no scene named \"" + name + "\"";
        Log::Error(lastError_);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Two frames of "loading" so callers see progress before the switch.
    pending_ = Pending{name, op, 2};
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    const SceneSource* source = SourceFor(name);
    if (!source) {
        lastError_ = "SceneManager::LoadSceneNow(): no scene named \"" + name + "\"";
        Log::Error(lastError_);
        return false;
    }
    // Build the new scene beside the old one, unactivated; only when it is complete does the old
    // scene go. A scene that fails to build leaves the old one as it was.
    const std::size_t oldCount = world_.sceneRoots_.size();
    const std::size_t oldConstructed = world_.constructed_.size();
    const int oldDepth = world_.constructionDepth_;
    world_.BeginConstruction();
    std::string error;
    const bool ok = source->build(world_, name, error);
    if (!ok) {
        // Never activated: free the partial build without running any lifecycle step.
        world_.constructed_.resize(oldConstructed);
        world_.constructionDepth_ = oldDepth;
        while (world_.sceneRoots_.size() > oldCount) {
            world_.sceneRoots_.pop_back();
        }
        lastError_ = "SceneManager::LoadSceneNow(): scene \"" + name + "\": " + error;
        Log::Error(lastError_);
        return false;
    }
    std::vector<std::unique_ptr<GameObject>> fresh;
    for (std::size_t i = oldCount; i < world_.sceneRoots_.size(); ++i) {
        fresh.push_back(std::move(world_.sceneRoots_[i]));
    }
    world_.sceneRoots_.resize(oldCount);
    world_.UnloadScene();
    // Objects that the old scene's OnDisable/OnDestroy made meanwhile belong to the new scene (they
    // are still waiting for activation), after the scene's own objects.
    std::vector<std::unique_ptr<GameObject>> madeDuringUnload = std::move(world_.sceneRoots_);
    world_.sceneRoots_ = std::move(fresh);
    for (auto& o : madeDuringUnload) {
        world_.sceneRoots_.push_back(std::move(o));
    }
    active_ = name;
    world_.EndConstruction();
    return true;
}

void SceneManager::Process() {
    if (!pending_) {
        return;
    }
    if (pending_->framesLeft > 0) {
        --pending_->framesLeft;
        pending_->operation->progress = pending_->framesLeft > 0 ? 0.45f : 0.9f;
        return;
    }
    Pending p = std::move(*pending_);
    pending_.reset();
    const bool ok = LoadSceneNow(p.name);
    p.operation->progress = 1.0f;
    p.operation->isDone = true;
    p.operation->failed = !ok;
}

} // namespace engine

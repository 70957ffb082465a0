#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourList.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/RunningSequences.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/platform/Assert.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Camera;

struct WorldSettings {
    glm::ivec2 screenSize{1920, 1080};
    unsigned seed = 1;
    bool headless = true;
    // Services that the program installs itself (see World::service) must be installed before they
    // are used. Off for tests and tools, which use the defaults such a service is made with.
    bool requireInstalledServices = false;
};

// A service whose defaults are only right for tests and tools says so with
// `static constexpr bool kInstalledByTheProgram = true;` (the persistent store, the device): the
// program makes it from its command line and data folder and installs it with AddService.
template <class T>
concept InstalledByTheProgram = requires {
    requires T::kInstalledByTheProgram;
};

// The running game: the scene tree (the active scene's top-level objects and those kept across scene
// loads), the frame loop and lifecycle, time, input, scene switching and the world-wide services.
// One world per process in the game; tests make as many as they like.
class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects. A new object is active; its components' Awake/OnEnable run as they are added, except
    // while the world is constructing (scene load, template copy), where they run at EndConstruction.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Deferred: handles read null at once, OnDisable/OnDestroy run and memory is freed at the end of
    // the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Copy of a template object and its subtree: every reflected field is copied, and references to
    // objects or components inside the original point to their copies in the result.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr);
    // Keeps a top-level object (re-parented to the top level if needed) across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    void BeginConstruction();
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // Finding. Active objects only unless stated; scene objects before kept-alive ones; depth-first.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindIncludingInactive(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* root : Roots()) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : Roots()) {
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Top-level objects: the active scene's, then the kept-alive ones.
    std::vector<GameObject*> Roots() const;
    const std::vector<std::unique_ptr<GameObject>>& sceneRoots() const { return sceneRoots_; }

    // Services. service<T>() is the service of type T, made on first use from the world alone
    // (every service has working defaults). One the program installs itself (InstalledByTheProgram)
    // is made so only where the settings allow it: where they require installed services, using one
    // before AddService installed it is a programmer error (the default is made all the same, so the
    // run goes on, without what the program would have configured).
    template <class T> T& service() {
        if (T* s = findService<T>()) {
            return *s;
        }
        if constexpr (InstalledByTheProgram<T>) {
            (void)ENGINE_ASSERT(
                !settings_.requireInstalledServices,
                "World::service(): " + ServiceName(typeid(T)) +
                    " is not installed; the program installs it with AddService before it is used");
        }
        return Install(std::make_unique<T>(*this));
    }
    template <class T> T* findService() const {
        for (const auto& s : services_) {
            if (s.type == std::type_index(typeid(T))) {
                return static_cast<T*>(s.service.get());
            }
        }
        return nullptr;
    }
    // Installs a service made by the caller; before anything uses one of that type. A second one of
    // a type (installed twice, or made on first use before this) is a programmer error: the service
    // already there stays and is returned, the new one is dropped. Null is refused the same way, and
    // then the service made on first use is returned.
    template <class T> T& AddService(std::unique_ptr<T> service) {
        if (T* existing = findService<T>()) {
            (void)ENGINE_ASSERT(false,
                                "World::AddService(): " + ServiceName(typeid(T)) +
                                    " is there already (installed twice, or used before it was installed)");
            return *existing;
        }
        if (!ENGINE_ASSERT(service, "World::AddService(): null " + ServiceName(typeid(T)))) {
            service = std::make_unique<T>(*this);
        }
        return Install(std::move(service));
    }
    // The C++ name of a service type, for messages ("engine::Prefs").
    static std::string ServiceName(std::type_index type);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }

    // The enabled camera on the object tagged "MainCamera", or nullptr.
    Camera* mainCamera() const;
    glm::ivec2 screenSize() const { return settings_.screenSize; }
    void setScreenSize(glm::ivec2 size) { settings_.screenSize = size; }
    bool headless() const { return settings_.headless; }

    // The user interface answers whether a screen point is over one of its elements (set by the
    // interface module; without it nothing is). A press that starts on the interface presses
    // nothing in the world.
    void setInterfaceHitTest(std::function<bool(glm::vec2 screen)> test) {
        interfaceHitTest_ = std::move(test);
    }
    bool IsPointerOverInterface(glm::vec2 screen) const {
        return interfaceHitTest_ && interfaceHitTest_(screen);
    }
    // Whether an interface element is selected (a button being held), answered by the interface.
    void setInterfaceSelectionQuery(std::function<bool()> query) { interfaceSelected_ = std::move(query); }
    bool IsInterfaceElementSelected() const { return interfaceSelected_ && interfaceSelected_(); }

    // Every random choice of the game comes from here, so a seed repeats a run.
    std::mt19937& random() { return random_.engine(); }
    float RandomRange(float minInclusive, float maxInclusive) {
        return random_.Range(minInclusive, maxInclusive);
    }
    int RandomRange(int minInclusive, int maxExclusive) { return random_.Range(minInclusive, maxExclusive); }

    // One frame of `realSeconds` of real time.
    void Step(double realSeconds);
    // The program is closing: every behaviour's OnApplicationQuit, then the end of a frame
    // (destruction, the store's flush). Called once by the app when its run ends by a quit.
    void ApplicationQuit();
    // Runs the first-frame steps of new behaviours now (used by tools that build a scene and want it
    // settled without a full frame).
    void RunPendingStarts();

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class SceneManager;
    friend class DestroyQueue;

    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<Subsystem> service;
    };

    template <class T> T& Install(std::unique_ptr<T> service) {
        T& ref = *service;
        services_.push_back({std::type_index(typeid(T)), std::move(service)});
        return ref;
    }
    void RegisterBehaviour(Behaviour& behaviour) { behaviours_.Add(behaviour); }
    void UnregisterBehaviour(Behaviour& behaviour) { behaviours_.Remove(behaviour); }
    void QueueStart(Behaviour& behaviour) { behaviours_.QueueStart(behaviour); }
    void WatchSequences(Behaviour& behaviour) { sequences_.Watch(behaviour); }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    const DelayedCalls& delayedCalls() const { return delayedCalls_; }
    void FlushDestroyed() { destroyQueue_.Flush(); }
    // Destruction, then every service's end of frame (the store's flush).
    void EndFrame();
    void MarkActiveTree(GameObject& object, bool parentActive);
    void UnloadScene();
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseFromOwner(GameObject& object);

    WorldSettings settings_;
    Time time_;
    Input input_;
    SceneManager scenes_;
    Random random_;

    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> persistentRoots_;
    std::vector<ServiceEntry> services_;

    BehaviourList behaviours_;
    RunningSequences sequences_;
    DelayedCalls delayedCalls_;
    DestroyQueue destroyQueue_{*this};
    std::vector<GameObject*> constructed_;
    int constructionDepth_ = 0;
    mutable Handle<Camera> mainCamera_;
    std::function<bool(glm::vec2)> interfaceHitTest_;
    std::function<bool()> interfaceSelected_;
};

} // namespace engine

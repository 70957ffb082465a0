/*
 * Owns the object tree through two root lists, one emptied with the scene and one that outlives
 * it, and drives each frame over services and behaviours. New objects either activate at once or,
 * between BeginConstruction and EndConstruction, wait until the whole tree stands. Destroy defers
 * its work; FlushDestroyed carries it out at the end of a frame, on a scene unload and in the
 * destructor. Services are kept and called in the order they were installed.
 */
#include "engine/core/World.h"

#include "engine/core/Camera.h"
#include "engine/core/ObjectCopy.h"
#include "engine/core/ObjectSearch.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

namespace engine {

World::World(WorldSettings settings) : settings_(settings), scenes_(*this), random_(settings.seed) {}

World::~World() {
    // Objects first (their OnDisable/OnDestroy may still use services), then services in reverse.
    for (auto* list : {&sceneRoots_, &persistentRoots_}) {
        for (auto& root : *list) {
            if (!root->isDestroying()) {
                Destroy(*root);
            }
        }
    }
    FlushDestroyed();
    sceneRoots_.clear();
    persistentRoots_.clear();
    // Popping from the back fixes the order, last installed first; clear() on a vector promises no
    // order.
    while (!services_.empty()) {
        services_.pop_back();
    }
}

std::string World::ServiceName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it is released with std::free. When
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        sceneRoots_.push_back(std::move(owned));
    }
    object.transform_.Invalidate();
    // While constructing, the object is only noted down; EndConstruction sets its active flag and
    // wakes its components.
    if (constructing()) {
        object.pendingActivation_ = true;
        constructed_.push_back(&object);
    } else {
        object.RefreshActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
    }
    return object;
}

void World::BeginConstruction() {
    ++constructionDepth_;
}

// Pairs nest and only the outermost call does the work: at a depth of 2, the first call lowers it
// to 1 and returns. A call without a matching BeginConstruction does nothing.
void World::EndConstruction() {
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) {
        return;
    }
    std::vector<GameObject*> built;
    // Taking the list first leaves constructed_ empty, so objects that a handler builds get a
    // construction of their own instead of growing the vector being walked.
    built.swap(constructed_);
    // First the active flags of every built subtree, so that Awake and OnEnable can find any object
    // of the new tree (by name, tag or type); then wake components in creation (scene) order.
    for (GameObject* o : built) {
        // A top object has no parent that is still pending; MarkActiveTree reaches the rest from
        // there. The pending flags are therefore cleared in a separate loop, once all tops are
        // found.
        const bool top = !o->parent_ || !o->parent_->pendingActivation_;
        if (top && !o->isDestroying()) {
            MarkActiveTree(*o, o->parent_ ? o->parent_->activeInHierarchy_ : true);
        }
    }
    for (GameObject* o : built) {
        o->pendingActivation_ = false;
    }
    for (GameObject* o : built) {
        // Index loop: a handler may add components; a handler deactivating an object has already
        // run its steps, so later objects are checked again.
        for (std::size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) {
            Component& c = *o->components_[i];
            if (!c.isDestroying()) {
                c.Refresh();
            }
        }
    }
}

void World::MarkActiveTree(GameObject& object, bool parentActive) {
    object.activeInHierarchy_ = parentActive && object.activeSelf_ && !object.isDestroying();
    for (auto& child : object.children_) {
        MarkActiveTree(*child, object.activeInHierarchy_);
    }
}

void World::Destroy(GameObject& object) {
    destroyQueue_.Destroy(object);
}

void World::Destroy(Component& component) {
    destroyQueue_.Destroy(component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.parent_) {
        object.SetParent(nullptr, true);
    }
    if (object.persistent_) {
        return;
    }
    auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it == sceneRoots_.end()) {
        return;
    }
    // Flag and list must change together, because ReleaseFromOwner picks the root list to search
    // by this flag.
    object.persistent_ = true;
    persistentRoots_.push_back(std::move(*it));
    sceneRoots_.erase(it);
}

// Call this before parent_ or persistent_ changes, as those two choose the list searched.
// Ownership passes to the caller; an object not in that list gives null and changes nothing.
std::unique_ptr<GameObject> World::ReleaseFromOwner(GameObject& object) {
    auto& list =
        object.parent_ ? object.parent_->children_ : (object.persistent_ ? persistentRoots_ : sceneRoots_);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == list.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void World::AdoptRoot(std::unique_ptr<GameObject> object) {
    (object->persistent_ ? persistentRoots_ : sceneRoots_).push_back(std::move(object));
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    BeginConstruction();
    GameObject& copy = detail::CopyObject(*this, original, parent);
    EndConstruction();
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, GameObject* parent) {
    // This outer pair keeps the depth above zero when the inner Instantiate ends its own, so Awake
    // and OnEnable run only after the position and rotation are set.
    BeginConstruction();
    GameObject& copy = Instantiate(original, parent);
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    EndConstruction();
    return copy;
}

// ---------------------------------------------------------------- finding

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(sceneRoots_.size() + persistentRoots_.size());
    for (const auto* list : {&sceneRoots_, &persistentRoots_}) {
        for (const auto& r : *list) {
            if (!r->isDestroying()) {
                out.push_back(r.get());
            }
        }
    }
    return out;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    return detail::FindObject(Roots(), nameOrPath, false);
}

GameObject* World::FindIncludingInactive(std::string_view nameOrPath) const {
    return detail::FindObject(Roots(), nameOrPath, true);
}

GameObject* World::FindWithTag(std::string_view tag) const {
    return detail::FindWithTag(Roots(), tag);
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    return detail::FindAllWithTag(Roots(), tag);
}

// Keeps the last answer while that camera is enabled and its object still tagged, and searches
// again otherwise. A second tagged camera does not take over until the current one fails the test.
Camera* World::mainCamera() const {
    if (Camera* c = mainCamera_.get();
        c && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) {
        return c;
    }
    mainCamera_.reset();
    for (GameObject* o : FindGameObjectsWithTag("MainCamera")) {
        if (auto* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) {
            mainCamera_.reset(c);
            return c;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- frame

void World::RunPendingStarts() {
    behaviours_.RunPendingStarts();
}

// Persistent roots are left alone. Services are told after the flush, so they hear of the unload
// once the destruction of the scene's objects has run.
void World::UnloadScene() {
    for (auto& root : sceneRoots_) {
        Destroy(*root);
    }
    FlushDestroyed();
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->OnSceneUnloaded();
    }
}

// Time and input advance first, so the later stages share one clock and one input state. Pending
// starts run after scene processing and before Update, so behaviours queued by then are started
// ahead of their first update.
void World::Step(double realSeconds) {
    time_.Advance(realSeconds);
    input_.BeginFrame(time_.realtimeSinceStartup());
    scenes_.Process();
    RunPendingStarts();

    // Index loops over services: a step may create a service (services_ grows; it takes part at once).
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->EarlyUpdate();
    }
    behaviours_.RunUpdate();
    sequences_.Tick();
    delayedCalls_.Tick(time_.time());
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->PostUpdate();
    }
    behaviours_.RunLateUpdate();
    EndFrame();
}

void World::ApplicationQuit() {
    behaviours_.RunApplicationQuit();
    EndFrame();
}

// The flush comes first, so anything OnDisable or OnDestroy changes in a service is there when its
// EndFrame runs.
void World::EndFrame() {
    FlushDestroyed();
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->EndFrame();
    }
}

} // namespace engine

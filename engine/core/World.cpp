#include "engine/core/World.h"

#include "engine/core/CallOperation.h"
#include "engine/core/Camera.h"
#include "engine/core/FieldContext.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <unordered_map>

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
    while (!services_.empty()) {
        services_.pop_back();
    }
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

void World::EndConstruction() {
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) {
        return;
    }
    std::vector<GameObject*> built;
    built.swap(constructed_);
    // First the active flags of every built subtree, so that Awake and OnEnable can find any object
    // of the new tree (by name, tag or type); then wake components in creation (scene) order.
    for (GameObject* o : built) {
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
    if (object.isDestroying()) {
        return;
    }
    object.MarkDestroying();
    destroyQueue_.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.isDestroying()) {
        return;
    }
    component.detachAnchor();
    destroyComponentQueue_.push_back(&component);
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
    object.persistent_ = true;
    persistentRoots_.push_back(std::move(*it));
    sceneRoots_.erase(it);
}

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

void World::DestroyNow(GameObject& object) {
    // OnDisable then OnDestroy for every component of the subtree, depth-first, before any memory
    // is freed, so handlers may still look at their neighbours.
    std::vector<GameObject*> stack{&object};
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    for (GameObject* o : order) {
        o->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.effective_) {
                c.effective_ = false;
                c.OnDisable();
            }
            if (auto* b = dynamic_cast<Behaviour*>(&c)) {
                b->StopAllSequences();
            }
        }
    }
    for (GameObject* o : order) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_) {
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
    }
    std::unique_ptr<GameObject> owned = ReleaseFromOwner(object);
    owned.reset();
}

void World::FlushDestroyed() {
    // Handlers may destroy more objects; go on until nothing is left (bounded, in case of a loop).
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++round) {
        std::vector<Component*> comps;
        comps.swap(destroyComponentQueue_);
        for (Component* c : comps) {
            GameObject& owner = c->gameObject();
            if (owner.isDestroying()) {
                continue; // goes with its object
            }
            if (c->effective_) {
                c->effective_ = false;
                c->OnDisable();
            }
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                b->StopAllSequences();
            }
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
            auto& list = owner.components_;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                if (auto* b = dynamic_cast<Behaviour*>(c)) {
                    UnregisterBehaviour(*b);
                }
                list.erase(it);
                owner.ComponentsChanged();
            }
        }

        std::vector<GameObject*> queued;
        queued.swap(destroyQueue_);
        // Only the top of each destroyed subtree is freed; its descendants go with it.
        std::vector<GameObject*> tops;
        for (GameObject* o : queued) {
            if (!(o->parent_ && o->parent_->isDestroying())) {
                tops.push_back(o);
            }
        }
        for (GameObject* o : tops) {
            DestroyNow(*o);
        }
    }
    if (behavioursHaveHoles_) {
        std::erase(behaviours_, nullptr);
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            behaviours_[i]->updateIndex_ = i;
        }
        behavioursHaveHoles_ = false;
    }
}

// ---------------------------------------------------------------- copies

namespace {
class CloneWriter final : public WriteContext {
public:
    explicit CloneWriter(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
    nlohmann::json Reference(const Object* target) override {
        auto it = map_.find(target);
        const Object* resolved = it != map_.end() ? it->second : target;
        return nlohmann::json{{"$object", reinterpret_cast<std::uintptr_t>(resolved)}};
    }

private:
    const std::unordered_map<const Object*, Object*>& map_;
};

class CloneReader final : public ReadContext {
public:
    Object* ResolveReference(const nlohmann::json& ref, bool, bool (*accepts)(const Object*)) override {
        if (ref.is_null()) {
            return nullptr;
        }
        auto* o = reinterpret_cast<Object*>(ref.at("$object").get<std::uintptr_t>());
        return accepts(o) ? o : nullptr;
    }
    std::shared_ptr<const Asset> LoadAsset(std::type_index type, const std::string& path) override;
    void Error(const std::string& message) override { Log::Error("World::Instantiate(): " + message); }
    World* world = nullptr;
};
} // namespace

} // namespace engine

#include "engine/core/Assets.h"

namespace engine {

std::shared_ptr<const Asset> CloneReader::LoadAsset(std::type_index type, const std::string& path) {
    return world->service<Assets>().Load(type, path);
}

namespace {
GameObject& CloneTree(World& world, const GameObject& src, GameObject* parent,
                      std::unordered_map<const Object*, Object*>& map,
                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    GameObject& dst = world.CreateObject(src.name(), parent);
    map[&src] = &dst;
    dst.setTag(src.tag());
    dst.setLayer(src.layer());
    dst.SetActive(src.activeSelf());
    const Transform& st = src.transform();
    dst.transform().SetLocal(st.localPosition(), st.localRotation(), st.localScale());
    for (const auto& c : src.components()) {
        if (c->isDestroying()) {
            continue;
        }
        if (!c->type() || !c->type()->create) {
            Log::Error("World::Instantiate(): component of " + src.path() +
                       " has no reflected type; not copied");
            continue;
        }
        Component* copy = dst.AddComponent(*c->type());
        copy->setEnabled(c->enabled());
        map[c.get()] = copy;
        pairs.emplace_back(c.get(), copy);
    }
    for (int i = 0; i < src.childCount(); ++i) {
        const GameObject* child = src.child(i);
        if (!child->isDestroying()) {
            CloneTree(world, *child, &dst, map, pairs);
        }
    }
    return dst;
}
} // namespace

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    BeginConstruction();
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    GameObject& copy = CloneTree(*this, original, parent, map, pairs);
    CloneWriter writer(map);
    CloneReader reader;
    reader.world = this;
    for (auto& [src, dst] : pairs) {
        for (const FieldInfo* f : src->type()->fields()) {
            f->set(*dst, f->get(*src, writer), reader);
        }
    }
    EndConstruction();
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, GameObject* parent) {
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
    for (const auto& r : sceneRoots_) {
        if (!r->isDestroying()) {
            out.push_back(r.get());
        }
    }
    for (const auto& r : persistentRoots_) {
        if (!r->isDestroying()) {
            out.push_back(r.get());
        }
    }
    return out;
}

namespace {
GameObject* FindByName(GameObject& o, std::string_view name, bool includeInactive) {
    if (!includeInactive && !o.activeInHierarchy()) {
        return nullptr;
    }
    if (o.name() == name) {
        return &o;
    }
    for (int i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (c->isDestroying()) {
            continue;
        }
        if (GameObject* g = FindByName(*c, name, includeInactive)) {
            return g;
        }
    }
    return nullptr;
}

template <class F> void Walk(GameObject& o, bool includeInactive, F&& f) {
    if (!includeInactive && !o.activeInHierarchy()) {
        return;
    }
    f(o);
    for (int i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (!c->isDestroying()) {
            Walk(*c, includeInactive, f);
        }
    }
}
} // namespace

GameObject* World::FindIn(std::string_view nameOrPath, bool includeInactive) const {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
        std::string_view rest = nameOrPath.substr(1);
        const std::size_t slash = rest.find('/');
        const std::string_view rootName = rest.substr(0, slash);
        for (GameObject* root : Roots()) {
            if (root->name() != rootName) {
                continue;
            }
            GameObject* g = slash == std::string_view::npos ? root : root->Find(rest.substr(slash + 1));
            if (g && (includeInactive || g->activeInHierarchy())) {
                return g;
            }
        }
        return nullptr;
    }
    for (GameObject* root : Roots()) {
        if (GameObject* g = FindByName(*root, nameOrPath, includeInactive)) {
            return g;
        }
    }
    return nullptr;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    return FindIn(nameOrPath, false);
}
GameObject* World::FindIncludingInactive(std::string_view nameOrPath) const {
    return FindIn(nameOrPath, true);
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    for (GameObject* root : Roots()) {
        Walk(*root, false, [&](GameObject& o) {
            if (!found && o.CompareTag(tag)) {
                found = &o;
            }
        });
        if (found) {
            break;
        }
    }
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* root : Roots()) {
        Walk(*root, false, [&](GameObject& o) {
            if (o.CompareTag(tag)) {
                out.push_back(&o);
            }
        });
    }
    return out;
}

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

float World::RandomRange(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(random_);
}

int World::RandomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(random_);
}

// ---------------------------------------------------------------- behaviours, sequences, timers

void World::RegisterBehaviour(Behaviour& behaviour) {
    behaviour.updateIndex_ = behaviours_.size();
    behaviours_.push_back(&behaviour);
}

void World::UnregisterBehaviour(Behaviour& behaviour) {
    if (behaviour.updateIndex_ < behaviours_.size() && behaviours_[behaviour.updateIndex_] == &behaviour) {
        behaviours_[behaviour.updateIndex_] = nullptr;
        behavioursHaveHoles_ = true;
    }
}

void World::QueueStart(Behaviour& behaviour) {
    pendingStart_.emplace_back(&behaviour);
}

void World::RunPendingStarts() {
    // In scene (creation) order, whatever order they were enabled in (an Awake may enable an object
    // that comes later). Start may enable further behaviours; they start in this same pass.
    std::sort(pendingStart_.begin(), pendingStart_.end(),
              [](const Handle<Behaviour>& a, const Handle<Behaviour>& b) {
                  const Behaviour* x = a.get();
                  const Behaviour* y = b.get();
                  return x && (!y || x->updateIndex_ < y->updateIndex_);
              });
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i].get();
        if (b && !b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->Start();
        }
    }
    pendingStart_.clear();
}

void World::WatchSequences(Behaviour& behaviour) {
    for (const auto& h : withSequences_) {
        if (h.get() == &behaviour) {
            return;
        }
    }
    withSequences_.emplace_back(&behaviour);
}

void World::TickSequences() {
    const std::size_t count = withSequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = withSequences_[i].get()) {
            b->TickSequences();
        }
    }
    std::erase_if(withSequences_, [](const Handle<Behaviour>& h) { return !h || h->sequences_.empty(); });
}

void World::AddTimer(Behaviour& target, std::string operation, float delay) {
    timers_.push_back({Handle<Behaviour>(&target), std::move(operation), time_.time() + delay});
}

void World::CancelTimers(const Behaviour& target, std::string_view operation, bool all) {
    auto matches = [&](const Timer& t) {
        return t.target.get() == &target && (all || t.operation == operation);
    };
    std::erase_if(timers_, matches);
    // Calls already taken out for this frame but not yet made are cancelled too.
    for (Timer& t : dueTimers_) {
        if (matches(t)) {
            t.target.reset();
        }
    }
}

bool World::HasTimer(const Behaviour& target, std::string_view operation) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.target.get() == &target && t.operation == operation; });
}

void World::TickTimers() {
    if (timers_.empty()) {
        return;
    }
    // dueTimers_ keeps its capacity from frame to frame, so steady frames do not allocate.
    dueTimers_.clear();
    std::erase_if(timers_, [&](Timer& t) {
        if (!t.target) {
            return true;
        }
        if (time_.time() >= t.at - 1e-6) {
            dueTimers_.push_back(std::move(t));
            return true;
        }
        return false;
    });
    // In the order they were due, ties in the order they were scheduled. An insertion sort: stable
    // without std::stable_sort's temporary buffer, and a frame has few calls.
    for (std::size_t i = 1; i < dueTimers_.size(); ++i) {
        for (std::size_t j = i; j > 0 && dueTimers_[j].at < dueTimers_[j - 1].at; --j) {
            std::swap(dueTimers_[j], dueTimers_[j - 1]);
        }
    }
    // Index loop: a call may schedule or cancel others.
    for (std::size_t i = 0; i < dueTimers_.size(); ++i) {
        if (Behaviour* b = dueTimers_[i].target.get()) {
            const std::string operation = std::move(dueTimers_[i].operation);
            CallOperation(*b, operation);
        }
    }
    dueTimers_.clear();
}

// ---------------------------------------------------------------- frame

void World::UnloadScene() {
    for (auto& root : sceneRoots_) {
        Destroy(*root);
    }
    FlushDestroyed();
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->OnSceneUnloaded();
    }
}

void World::Step(double realSeconds) {
    time_.Advance(realSeconds);
    input_.BeginFrame();
    scenes_.Process();
    RunPendingStarts();

    // Index loops over services: a step may create a service (services_ grows; it takes part at once).
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->EarlyUpdate();
    }

    const std::size_t count = behaviours_.size();
    // The list only grows during the frame, unless a scene is switched at once from inside an
    // Update (which compacts it): stay within its current size.
    for (std::size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        // A behaviour destroyed earlier in this frame is already gone for the game (its handles
        // read null), so it gets no more steps.
        if (b && b->started_ && b->isActiveAndEnabled() && !b->isDestroying()) {
            b->Update();
        }
    }

    TickSequences();
    TickTimers();

    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->PostUpdate();
    }

    const std::size_t lateCount = behaviours_.size();
    for (std::size_t i = 0; i < lateCount && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled() && !b->isDestroying()) {
            b->LateUpdate();
        }
    }

    FlushDestroyed();
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->EndFrame();
    }
}

} // namespace engine

/*
 * Copies a game object tree in two passes. CopyTree creates the objects and components and records
 * which copy belongs to which original; CopyObject then carries the reflected fields over as JSON,
 * with CopyWriter and CopyReader translating references. Fields wait for the second pass because a
 * component may refer to an object that comes later in the tree, and the map must already know its
 * copy.
 */
#include "engine/core/ObjectCopy.h"

#include "engine/core/Assets.h"
#include "engine/core/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::detail {

namespace {

using CopyMap = std::unordered_map<const Object*, Object*>;

// References are written as the address of their target's copy (or of the target itself when it is
// outside the original), and read back from it.
class CopyWriter final : public WriteContext {
public:
    explicit CopyWriter(const CopyMap& map) : map_(map) {}
    nlohmann::json Reference(const Object* target) override {
        auto it = map_.find(target);
        // A null target is not in the map and is written as address 0, which the reader turns back
        // into null.
        const Object* resolved = it != map_.end() ? it->second : target;
        // A raw address will do because CopyObject reads the JSON back at once, in the same
        // process; it would mean nothing in a stored file.
        return nlohmann::json{{"$object", reinterpret_cast<std::uintptr_t>(resolved)}};
    }

private:
    const CopyMap& map_;
};

class CopyReader final : public ReadContext {
public:
    explicit CopyReader(World& world) : world_(world) {}
    Object* ResolveReference(const nlohmann::json& ref, bool, bool (*accepts)(const Object*)) override {
        if (ref.is_null()) {
            return nullptr;
        }
        auto* o = reinterpret_cast<Object*>(ref.at("$object").get<std::uintptr_t>());
        // A target that accepts refuses reads as null.
        return accepts(o) ? o : nullptr;
    }
    std::shared_ptr<const Asset> LoadAsset(std::type_index type, const std::string& path) override {
        return world_.service<Assets>().Load(type, path);
    }
    void Error(const std::string& message) override { Log::Error("World::Instantiate(): " + message); }

private:
    World& world_;
};

// Makes the copy of src before those of its children, since each child is created under its
// parent's copy. Adds to map and pairs on the way; pairs holds just the components whose fields
// are still to be filled in.
GameObject& CopyTree(World& world, const GameObject& src, GameObject* parent, CopyMap& map,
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
        // Without a create function there is no way to make the copy. Such a component gets no map
        // entry, so references to it from inside the tree stay on the original.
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
            CopyTree(world, *child, &dst, map, pairs);
        }
    }
    return dst;
}

} // namespace

GameObject& CopyObject(World& world, const GameObject& original, GameObject* parent) {
    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    GameObject& copy = CopyTree(world, original, parent, map, pairs);
    CopyWriter writer(map);
    CopyReader reader(world);
    for (auto& [src, dst] : pairs) {
        // The copy was made from the same TypeInfo, so the source's field list fits both
        // components.
        for (const FieldInfo* f : src->type()->fields()) {
            f->set(*dst, f->get(*src, writer), reader);
        }
    }
    return copy;
}

} // namespace engine::detail

/*
 * Turns a reference string into the object or component it names. ResolveReference parses the
 * text, Start picks the object to begin from, the steps are walked one by one, and ComponentOn
 * picks a component if the field or the text asks for one. Failures return null and go through
 * Note, which keeps the first message until TakeDetail hands it out. The scene roots and ids are
 * held by reference, so they must outlive the reader.
 */
#include "engine/scene/ReferenceReader.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/SceneSchema.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace engine::detail {

Object* ReferenceReader::ResolveReference(const nlohmann::json& ref, bool wantGameObject,
                                          bool (*accepts)(const Object*)) {
    // An explicit null is a valid empty reference: it returns null like a failure does, but leaves
    // no detail behind.
    if (ref.is_null()) {
        return nullptr;
    }
    if (!ref.is_string()) {
        Note("a reference must be a path string or null, not " + Show(ref));
        return nullptr;
    }
    const std::string text = ref.get<std::string>();
    std::string error;
    auto parsed = ObjectReference::Parse(text, error);
    if (!parsed) {
        Note(error);
        return nullptr;
    }
    // In a scene, null stands for the scene root above the top-level objects, so "../Table" from
    // a top-level object names another top-level object.
    GameObject* at = nullptr;
    if (!Start(*parsed, text, at)) {
        return nullptr;
    }
    for (const std::string& step : parsed->steps) {
        if (step == "..") {
            // In a prefab the walk stops at the prefab's root, so its references cannot reach
            // whatever the copy was placed under. In a scene `scopeRoot_` is null, and the stop
            // comes one step above a top-level object.
            if (!at || at == scopeRoot_) {
                Note("reference \"" + text + "\" goes above the " +
                     (scopeRoot_ ? "prefab root" : "scene root"));
                return nullptr;
            }
            at = at->parent();
            continue;
        }
        // "/Room/Table" in a scene starts with `at` null, so "Room" is looked up among the
        // top-level objects and "Table" among the children of Room.
        GameObject* next = at ? ChildNamed(*at, step) : TopLevel(step);
        if (!next) {
            Note(
                "reference \"" + text + "\" does not resolve: " +
                (at ? at->path() + " has no child \"" : std::string("the scene has no top-level object \"")) +
                step + "\"");
            return nullptr;
        }
        at = next;
    }
    // Happens in a scene for "/" alone, or for ".." from a top-level object. In a prefab "/" gives
    // the prefab's root instead.
    if (!at) {
        Note("reference \"" + text + "\" names the scene root, not an object");
        return nullptr;
    }
    // An object field with a "#Type" suffix goes on to ComponentOn, which reports the mismatch.
    if (wantGameObject && parsed->componentType.empty()) {
        return at;
    }
    return ComponentOn(*at, *parsed, text, wantGameObject, accepts);
}

Object* ReferenceReader::ComponentOn(GameObject& at, const ObjectReference& ref, const std::string& text,
                                     bool wantGameObject, bool (*accepts)(const Object*)) {
    // Without a type in the text the field decides: the first component that `accepts` takes is
    // used.
    if (ref.componentType.empty()) {
        for (const auto& c : at.components()) {
            if (accepts(c.get())) {
                return c.get();
            }
        }
        Note("reference \"" + text + "\" does not resolve: " + at.path() +
             " has no component of the field's type");
        return nullptr;
    }
    if (wantGameObject) {
        Note("reference \"" + text + "\" names a component but the field wants an object");
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Instance().Find(ref.componentType);
    if (!type) {
        Note("reference \"" + text + "\": unknown component type \"" + ref.componentType + "\"");
        return nullptr;
    }
    for (const auto& c : at.components()) {
        // IsA also matches derived types, so the text may name a base type. The first match
        // settles it: if the field does not accept that one, later components are not tried.
        if (c->type() && c->type()->IsA(type->type)) {
            if (!accepts(c.get())) {
                Note("reference \"" + text + "\": a " + type->name + " does not fit this field");
                return nullptr;
            }
            return c.get();
        }
    }
    Note("reference \"" + text + "\" does not resolve: " + at.path() + " has no " + type->name);
    return nullptr;
}

std::shared_ptr<const Asset> ReferenceReader::LoadAsset(std::type_index type, const std::string& path) {
    return world_.service<Assets>().Load(type, path);
}

std::string ReferenceReader::TakeDetail() {
    return std::exchange(detail_, {});
}

bool ReferenceReader::Start(const ObjectReference& ref, const std::string& text, GameObject*& at) {
    switch (ref.start) {
    case ObjectReference::Start::Holder:
        at = holder_;
        return true;
    case ObjectReference::Start::Id: {
        // Ids belong to the scope the reference was written in, so two copies of one prefab can
        // use the same id without clashing.
        auto it = ids_.find(ref.id);
        if (it == ids_.end()) {
            Note("reference \"" + text + "\" does not resolve: no object has id \"" + ref.id + "\"");
            return false;
        }
        at = it->second;
        return true;
    }
    case ObjectReference::Start::Scope:
        at = scopeRoot_;
        return true;
    }
    return false;
}

GameObject* ReferenceReader::TopLevel(const std::string& name) const {
    // With duplicate names the first root in the list wins.
    for (GameObject* root : sceneRoots_) {
        if (root->name() == name) {
            return root;
        }
    }
    return nullptr;
}

void ReferenceReader::Note(const std::string& message) {
    // Later messages are dropped, so a list of references reports the first one that failed.
    if (detail_.empty()) {
        detail_ = message;
    }
}

} // namespace engine::detail

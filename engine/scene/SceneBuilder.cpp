/*
 * Builds world objects from scene and prefab JSON in two passes. In pass one BuildObject creates
 * an object, applies its keys and components and recurses into its children; an entry with
 * "prefab" goes to BuildInstance, which builds the prefab and lays the entry's changes over it.
 * Each scene or prefab copy has its own Scope with a label, ids and root. Reference fields are
 * queued, since their targets may not exist yet, and ResolveReferences sets them in pass two, when
 * the JSON must still be alive. Mistakes are collected as messages and mostly do not stop the
 * build, so the caller must check for errors afterwards.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/Assets.h"
#include "engine/core/FieldContext.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/PlainFieldReader.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/ReferenceReader.h"
#include "engine/scene/SceneSchema.h"

#include <algorithm>

namespace engine {

using Json = nlohmann::json;

SceneBuilder::SceneBuilder(World& world) : world_(world), prefabs_(world.service<PrefabLibrary>()) {}
SceneBuilder::~SceneBuilder() = default;

std::string SceneBuilder::ErrorText() const {
    std::string text;
    for (const auto& e : errors_) {
        if (!text.empty()) {
            text += '\n';
        }
        text += e;
    }
    return text;
}

void SceneBuilder::Error(const Scope& scope, const GameObject* object, const std::string& message) {
    // At the cap further messages are dropped and the earliest are kept. The build itself goes on.
    if (errors_.size() >= detail::kMaxErrors) {
        return;
    }
    errors_.push_back(scope.label + ": " + (object ? object->path() + ": " : std::string()) + message);
}

void SceneBuilder::FieldError(const Scope& scope, const Component& component, const FieldInfo& field,
                              const std::string& message) {
    // The type can be null, in which case the message shows "?" in place of its name.
    const TypeInfo* type = component.type();
    Error(scope, &component.gameObject(),
          (type ? type->name : std::string("?")) + "." + field.name + ": " + message);
}

// ---------------------------------------------------------------- pass one

void SceneBuilder::BuildScene(const Json& document, const std::string& label,
                              const std::string& expectedName) {
    // Every value is checked before it is read; this only guards against a check we missed, so a
    // bad file is still an error and never a crash.
    try {
        // What was built before an exception stays in `roots_`, and what was queued stays in
        // `pending_`; the message marks the build as failed.
        BuildSceneDocument(document, label, expectedName);
    } catch (const std::exception& e) {
        errors_.push_back(label + ": " + e.what());
    }
}

void SceneBuilder::BuildSceneDocument(const Json& document, const std::string& label,
                                      const std::string& expectedName) {
    // This reference, and the pointers to it in `pending_`, are used while nested prefabs append
    // more scopes, so the elements of `scopes_` must not move when it grows.
    Scope& scope = scopes_.emplace_back();
    scope.label = label;
    if (!document.is_object()) {
        Error(scope, nullptr, "a scene file must be a JSON object with \"scene\" and \"objects\"");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // Unknown keys are reported without stopping, so a misspelt key and a bad value elsewhere
        // show up in the same run.
        if (!detail::KnownKey(key, {"scene", "objects"})) {
            Error(scope, nullptr, "unknown key \"" + key + "\" (a scene has \"scene\" and \"objects\")");
        }
    }
    const auto name = document.find("scene");
    if (name == document.end() || !name->is_string()) {
        Error(scope, nullptr, "\"scene\" must be the scene's name");
    } else if (!expectedName.empty() && name->get<std::string>() != expectedName) {
        Error(scope, nullptr,
              "the file holds scene \"" + name->get<std::string>() + "\" but is named after \"" +
                  expectedName + "\"");
    }
    const auto objects = document.find("objects");
    // A scene without "objects" is valid and simply empty.
    if (objects == document.end()) {
        return;
    }
    if (!objects->is_array()) {
        Error(scope, nullptr, "\"objects\" must be a list of objects");
        return;
    }
    for (const auto& desc : *objects) {
        // A null parent makes these top-level objects. An entry that fails returns null and the
        // next one is still built.
        BuildObject(desc, nullptr, scope);
    }
}

GameObject* SceneBuilder::BuildPrefab(const std::string& name, GameObject* parent) {
    try {
        GameObject* root = BuildPrefabRoot(name, parent, "");
        // Under a parent too: whoever discards a failed copy finds it here.
        if (root && std::find(roots_.begin(), roots_.end(), root) == roots_.end()) {
            roots_.push_back(root);
        }
        return root;
    } catch (const std::exception& e) {
        errors_.push_back(PrefabLibrary::Label(name) + ": " + e.what());
        return nullptr;
    }
}

GameObject* SceneBuilder::BuildPrefabRoot(const std::string& name, GameObject* parent,
                                          const std::string& where) {
    // The stack holds the prefabs being built right now, outermost first. If A contains B and B
    // contains A, the second request for A finds it there and reports "A -> B -> A"; without this
    // the recursion would not end.
    if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end()) {
        std::string chain;
        for (const auto& p : prefabStack_) {
            chain += p + " -> ";
        }
        errors_.push_back(where + "prefab cycle: " + chain + name);
        return nullptr;
    }
    std::string error;
    auto document = prefabs_.Document(name, error);
    if (!document) {
        errors_.push_back(where + error);
        return nullptr;
    }
    // Queued references point at values inside this document, so the builder keeps a share of it
    // until pass two, even if the library drops or replaces its own.
    documents_.push_back(document);
    Scope& scope = scopes_.emplace_back();
    scope.label = PrefabLibrary::Label(name);
    prefabStack_.push_back(name);
    GameObject* root = BuildObject(*document, parent, scope);
    // Popped once the prefab is built, so the same prefab may appear again as a sibling; only
    // nesting inside itself is a cycle.
    prefabStack_.pop_back();
    // Known only now, which is early enough: the root is read in pass two, where "/" in this
    // prefab's references starts from it.
    scope.root = root;
    return root;
}

GameObject* SceneBuilder::BuildObject(const Json& desc, GameObject* parent, Scope& scope) {
    if (!desc.is_object()) {
        // No object exists for this entry yet, so the message names the parent it would have gone
        // under.
        Error(scope, parent, "an object entry must be a JSON object, not " + detail::Show(desc));
        return nullptr;
    }
    // Comes before the name check because an instance needs no "name": it keeps the prefab's own
    // unless it gives one.
    if (desc.contains("prefab")) {
        return BuildInstance(desc, parent, scope);
    }
    const auto name = desc.find("name");
    if (name == desc.end() || !name->is_string() || name->get<std::string>().empty()) {
        Error(scope, parent, "an object needs a \"name\" (a non-empty string)");
        return nullptr;
    }
    const std::string objectName = name->get<std::string>();
    // Both characters are separators in references: an object called "A/B" could not be told from
    // a child B of A.
    if (objectName.find_first_of("/#") != std::string::npos) {
        Error(scope, parent, "object name \"" + objectName + "\" may not contain '/' or '#'");
        return nullptr;
    }
    GameObject& object = world_.CreateObject(objectName, parent);
    if (!parent) {
        // This list is what pass two searches for top-level names, and what a caller goes through
        // to discard a failed build.
        roots_.push_back(&object);
    }
    for (const auto& [key, value] : desc.items()) {
        if (!detail::KnownKey(key, {"name", "tag", "layer", "active", "id", "position", "rotation", "scale",
                                    "components", "children"})) {
            Error(scope, &object, "unknown key \"" + key + "\"");
        }
    }
    // The name was already checked and given to CreateObject, so `instance` is false and it is not
    // applied again.
    ApplyObjectKeys(object, desc, scope, false);
    if (const auto components = desc.find("components"); components != desc.end()) {
        BuildComponents(object, *components, scope);
    }
    if (const auto children = desc.find("children"); children != desc.end()) {
        if (!children->is_array()) {
            Error(scope, &object, "\"children\" must be a list of objects");
        } else {
            for (const auto& child : *children) {
                // Children come after the parent's own keys and components, depth first and in
                // file order.
                BuildObject(child, &object, scope);
            }
        }
    }
    return &object;
}

// The prefab's content is built in a scope of its own, while everything written in the instance
// entry uses `outer`. Ids given here are therefore registered with the surrounding file, and "/"
// in references written here means that file's root.
GameObject* SceneBuilder::BuildInstance(const Json& desc, GameObject* parent, Scope& outer) {
    for (const auto& [key, value] : desc.items()) {
        if (!detail::KnownKey(key, {"prefab", "name", "tag", "layer", "active", "id", "position", "rotation",
                                    "scale", "overrides", "components", "children"})) {
            Error(outer, parent, "prefab instance: unknown key \"" + key + "\"");
        }
    }
    const Json& prefab = desc["prefab"];
    if (!prefab.is_string() || prefab.get<std::string>().empty()) {
        Error(outer, parent, "\"prefab\" must be a prefab name such as \"Characters/Woman\"");
        return nullptr;
    }
    // Failures to find or load the prefab are reported under this prefix, so the message names the
    // file and the parent that asked for it.
    const std::string where = outer.label + ": " + (parent ? parent->path() + ": " : std::string());
    GameObject* root = BuildPrefabRoot(prefab.get<std::string>(), parent, where);
    if (!root) {
        return nullptr;
    }
    // BuildObject lists a root that has no parent, so the search keeps it from being listed twice.
    if (!parent && std::find(roots_.begin(), roots_.end(), root) == roots_.end()) {
        roots_.push_back(root);
    }
    // Runs after the prefab is complete, so the instance's values win over the prefab's. The
    // overrides follow, then added components and children, which land behind the prefab's own.
    ApplyObjectKeys(*root, desc, outer, true);
    if (const auto overrides = desc.find("overrides"); overrides != desc.end()) {
        if (!overrides->is_object()) {
            Error(outer, root, "\"overrides\" must map paths inside the prefab to changes");
        } else {
            for (const auto& [path, change] : overrides->items()) {
                // Paths are walked on the tree as earlier overrides left it: once one of them
                // renames an object, later paths have to use the new name.
                ApplyOverride(*root, path, change, outer);
            }
        }
    }
    if (const auto components = desc.find("components"); components != desc.end()) {
        BuildComponents(*root, *components, outer);
    }
    if (const auto children = desc.find("children"); children != desc.end()) {
        if (!children->is_array()) {
            Error(outer, root, "\"children\" must be a list of objects");
        } else {
            for (const auto& child : *children) {
                BuildObject(child, root, outer);
            }
        }
    }
    return root;
}

// Shared by plain objects, instances and overrides. A key that is absent leaves the object's
// present value alone, which is what lets an instance change one property and keep the rest of the
// prefab. `instance` allows a rename.
void SceneBuilder::ApplyObjectKeys(GameObject& object, const Json& desc, Scope& scope, bool instance) {
    if (instance) {
        if (const auto name = desc.find("name"); name != desc.end()) {
            if (!name->is_string() || name->get<std::string>().empty() ||
                name->get<std::string>().find_first_of("/#") != std::string::npos) {
                Error(scope, &object, "\"name\" must be a non-empty string without '/' or '#'");
            } else {
                object.setName(name->get<std::string>());
            }
        }
    }
    if (const auto tag = desc.find("tag"); tag != desc.end()) {
        if (tag->is_string()) {
            object.setTag(tag->get<std::string>());
        } else {
            Error(scope, &object, "\"tag\" must be a string, not " + detail::Show(*tag));
        }
    }
    if (const auto layer = desc.find("layer"); layer != desc.end()) {
        // A value that is neither a string nor a whole number from 0 to 31 leaves -1, so it fails
        // the range check below together with bad names.
        int index = -1;
        if (layer->is_string()) {
            index = Layers::NameToLayer(layer->get<std::string>());
        } else if (IsWholeNumberIn(*layer, 0, 31)) {
            index = layer->get<int>();
        }
        if (index < 0 || index > 31) {
            Error(scope, &object, "unknown layer " + detail::Show(*layer));
        } else {
            object.setLayer(index);
        }
    }
    if (const auto active = desc.find("active"); active != desc.end()) {
        if (active->is_boolean()) {
            object.SetActive(active->get<bool>());
        } else {
            Error(scope, &object, "\"active\" must be true or false");
        }
    }
    if (const auto id = desc.find("id"); id != desc.end()) {
        if (!id->is_string() || id->get<std::string>().empty() ||
            id->get<std::string>().find_first_of("/#") != std::string::npos) {
            Error(scope, &object, "\"id\" must be a non-empty string without '/' or '#'");
        } else if (!scope.ids.emplace(id->get<std::string>(), &object).second) {
            Error(scope, &object,
                  "id \"" + id->get<std::string>() + "\" is already used by " +
                      scope.ids[id->get<std::string>()]->path());
        }
    }
    // Starts from the present transform, so an override holding only "scale" writes position and
    // rotation back unchanged. The three parts are set with one SetLocal call, and not at all if
    // none of the keys is present.
    Transform& t = object.transform();
    glm::vec3 position = t.localPosition();
    glm::quat rotation = t.localRotation();
    glm::vec3 scale = t.localScale();
    bool changed = false;
    if (const auto p = desc.find("position"); p != desc.end()) {
        changed = true;
        if (!ReadFloats(*p, &position.x, 2, 3)) {
            Error(scope, &object, "\"position\" must be [x, y] or [x, y, z], not " + detail::Show(*p));
        }
    }
    if (const auto r = desc.find("rotation"); r != desc.end()) {
        changed = true;
        glm::vec3 euler{0.0f};
        // A single number turns about z: 90 is read as the angles [0, 0, 90].
        if (IsFloat(*r)) {
            rotation = QuatFromEuler({0.0f, 0.0f, r->get<float>()});
        } else if (ReadFloats(*r, &euler.x, 3, 3)) {
            rotation = QuatFromEuler(euler);
        } else {
            Error(scope, &object,
                  "\"rotation\" must be degrees about z or [x, y, z], not " + detail::Show(*r));
        }
    }
    if (const auto s = desc.find("scale"); s != desc.end()) {
        changed = true;
        if (!ReadFloats(*s, &scale.x, 2, 3)) {
            Error(scope, &object, "\"scale\" must be [x, y] or [x, y, z], not " + detail::Show(*s));
        }
    }
    if (changed) {
        t.SetLocal(position, rotation, scale);
    }
}

void SceneBuilder::BuildComponents(GameObject& object, const Json& list, Scope& scope) {
    if (!list.is_array()) {
        Error(scope, &object, "\"components\" must be a list");
        return;
    }
    // A bad entry is reported and skipped, and the entries after it are still added.
    for (const auto& desc : list) {
        if (!desc.is_object()) {
            Error(scope, &object,
                  "a component entry must be an object with \"type\", not " + detail::Show(desc));
            continue;
        }
        for (const auto& [key, value] : desc.items()) {
            if (!detail::KnownKey(key, {"type", "enabled", "fields"})) {
                // "type" has not been checked yet and may be missing or not a string, so it is
                // shown as raw JSON with "?" as the fallback.
                Error(scope, &object,
                      "component " + detail::Show(desc.value("type", Json("?"))) + ": unknown key \"" + key +
                          "\"");
            }
        }
        const auto typeName = desc.find("type");
        if (typeName == desc.end() || !typeName->is_string()) {
            Error(scope, &object, "a component needs a \"type\"");
            continue;
        }
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName->get<std::string>());
        if (!type) {
            Error(scope, &object, "unknown component type \"" + typeName->get<std::string>() + "\"");
            continue;
        }
        // A type without a create function cannot be instantiated, so it must be refused before
        // AddComponent.
        if (!type->create) {
            Error(scope, &object, "component type \"" + type->name + "\" is abstract");
            continue;
        }
        // Added even when its fields turn out to be wrong; those errors are reported one by one
        // against the existing component.
        Component* component = object.AddComponent(*type);
        if (const auto enabled = desc.find("enabled"); enabled != desc.end()) {
            if (enabled->is_boolean()) {
                component->setEnabled(enabled->get<bool>());
            } else {
                Error(scope, &object, type->name + ": \"enabled\" must be true or false");
            }
        }
        if (const auto fields = desc.find("fields"); fields != desc.end()) {
            if (!fields->is_object()) {
                Error(scope, &object, type->name + ": \"fields\" must map field names to values");
            } else {
                ApplyFields(*component, *fields, scope);
            }
        }
    }
}

void SceneBuilder::ApplyFields(Component& component, const Json& fields, const Scope& scope) {
    const TypeInfo& type = *component.type();
    for (const auto& [key, value] : fields.items()) {
        // Tested before the field lookup, otherwise a comment key would be reported as an unknown
        // field.
        if (detail::IsComment(key)) {
            continue;
        }
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            Error(scope, &component.gameObject(), type.name + ": unknown field \"" + key + "\"");
            continue;
        }
        SetField(component, *field, value, scope);
    }
}

void SceneBuilder::SetField(Component& component, const FieldInfo& field, const Json& value,
                            const Scope& scope) {
    if (field.isReference) {
        // Stores bare pointers. The component, the field info, the JSON value and the scope must
        // all stay in place until ResolveReferences has run, which includes a scene document
        // passed in by the caller.
        pending_.push_back({&component, &field, &value, &scope});
        return;
    }
    // A fresh reader for each field, so a reason left by one value cannot appear in the message of
    // another.
    detail::PlainFieldReader context(world_);
    if (!field.set(component, value, context)) {
        std::string why = context.TakeDetail();
        // The setter may refuse a value without giving a reason, for instance when its shape is
        // wrong; the message then says what was expected and what was found.
        if (why.empty()) {
            why = "expected " + detail::ExpectedShape(component, field) + ", not " + detail::Show(value);
        }
        FieldError(scope, component, field, why);
    }
}

void SceneBuilder::ApplyOverride(GameObject& root, const std::string& path, const Json& desc, Scope& scope) {
    // An empty path names the instance's root itself.
    GameObject* target = detail::WalkPath(&root, path);
    if (!target) {
        Error(scope, &root, "override \"" + path + "\": no such object in the prefab");
        return;
    }
    if (!desc.is_object()) {
        Error(scope, target, "an override must be an object, not " + detail::Show(desc));
        return;
    }
    for (const auto& [key, value] : desc.items()) {
        if (!detail::KnownKey(key, {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                    "components", "children"})) {
            Error(scope, target, "override: unknown key \"" + key + "\"");
        }
    }
    // `instance` is true here, so an override may rename its target.
    ApplyObjectKeys(*target, desc, scope, true);
    // Objects added below this one, after its own children; they are the scene's, like the
    // instance's own "children".
    if (const auto children = desc.find("children"); children != desc.end()) {
        if (!children->is_array()) {
            Error(scope, target, "override \"children\" must be a list of objects");
        } else {
            for (const auto& child : *children) {
                BuildObject(child, target, scope);
            }
        }
    }
    const auto components = desc.find("components");
    if (components == desc.end()) {
        return;
    }
    if (!components->is_object()) {
        Error(scope, target, "override \"components\" must map component types to fields");
        return;
    }
    // Unlike an object's list of components, this maps type names to fields and changes components
    // that already exist; it does not add any.
    for (const auto& [typeName, fields] : components->items()) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type) {
            Error(scope, target, "unknown component type \"" + typeName + "\"");
            continue;
        }
        Component* component = nullptr;
        for (const auto& c : target->components()) {
            // The first component that is of this type or derived from it is taken. With two of
            // the same type on one object, the second cannot be reached by this name.
            if (c->type() && c->type()->IsA(type->type)) {
                component = c.get();
                break;
            }
        }
        if (!component) {
            Error(scope, target, "override: the object has no " + typeName);
            continue;
        }
        if (!fields.is_object()) {
            Error(scope, target, typeName + ": an override must map field names to values");
            continue;
        }
        for (const auto& [key, value] : fields.items()) {
            // Overrides have no separate place for the enabled flag, so it sits among the fields.
            // If the component has a field of that name, the field takes precedence and the flag
            // is left alone.
            if (key == "enabled" && !component->type()->FindField("enabled")) {
                if (value.is_boolean()) {
                    component->setEnabled(value.get<bool>());
                } else {
                    Error(scope, target, typeName + ": \"enabled\" must be true or false");
                }
                continue;
            }
            if (detail::IsComment(key)) {
                continue;
            }
            // Looked up on the component's actual type, so an entry that names a base type can
            // still set fields of the derived one.
            const FieldInfo* field = component->type()->FindField(key);
            if (!field) {
                Error(scope, target, component->type()->name + ": unknown field \"" + key + "\"");
                continue;
            }
            SetField(*component, *field, value, scope);
        }
    }
}

// ---------------------------------------------------------------- pass two

void SceneBuilder::ResolveReferences() {
    for (const PendingReference& p : pending_) {
        // Guarded one by one, so an exception in one reference does not keep the others from being
        // resolved.
        try {
            Resolve(p);
        } catch (const std::exception& e) {
            errors_.push_back(p.scope->label + ": " + e.what());
        }
    }
    // Drops the pointers into documents and scopes, so a second call does not resolve the same
    // fields again.
    pending_.clear();
}

void SceneBuilder::Resolve(const PendingReference& p) {
    // The scope is where the value was written and the holder is the object that has the
    // component. For a scene's override of a prefab part, "/Room" starts at the scene root but
    // "./Lamp" at that part. In a scene `scope->root` is null, which the reader takes as the scene
    // root.
    detail::ReferenceReader context(world_, roots_, &p.component->gameObject(), p.scope->root, p.scope->ids);
    if (!p.field->set(*p.component, *p.value, context)) {
        std::string why = context.TakeDetail();
        if (why.empty()) {
            why = "expected a reference (path string) or a list of them, not " + detail::Show(*p.value);
        }
        FieldError(*p.scope, *p.component, *p.field, why);
    }
}

} // namespace engine

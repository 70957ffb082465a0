#include "engine/scene/SceneBuilder.h"

#include "engine/core/Assets.h"
#include "engine/core/FieldContext.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/PrefabLibrary.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

namespace engine {

namespace detail {

using Json = nlohmann::json;

// Too many errors in one file only repeat the first ones.
constexpr std::size_t kMaxErrors = 50;

bool IsComment(const std::string& key) {
    return key.starts_with("//");
}

bool KnownKey(const std::string& key, std::initializer_list<const char*> keys) {
    return IsComment(key) || std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

std::string Show(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 60) {
        text = text.substr(0, 57) + "...";
    }
    return text;
}

// Writes the shape of a field's current value for "expected ..." hints; references as a marker.
class ShapeWriter final : public WriteContext {
public:
    Json Reference(const Object*) override { return "<reference>"; }
};

// Described from a default instance: the component's own value may be half written by the failed set.
std::string ExpectedShape(const Component& component, const FieldInfo& field) {
    ShapeWriter writer;
    const std::unique_ptr<Component> fresh = component.type()->create();
    const Json current = field.get(fresh ? *fresh : component, writer);
    if (current.is_null()) {
        return "an asset path (string) or null";
    }
    if (current.is_boolean()) {
        return "true or false";
    }
    if (current.is_number_integer() || current.is_number_unsigned()) {
        return "a whole number";
    }
    if (current.is_number()) {
        return "a number";
    }
    if (current.is_string()) {
        return "a string";
    }
    return "a value shaped like " + Show(current);
}

// Plain fields: assets come from the world's asset store.
class AssetReadContext final : public ReadContext {
public:
    explicit AssetReadContext(World& world) : world_(world) {}

    Object* ResolveReference(const Json&, bool, bool (*)(const Object*)) override {
        detail_ = "references are resolved in the second pass";
        return nullptr;
    }
    std::shared_ptr<const Asset> LoadAsset(std::type_index type, const std::string& path) override {
        Assets& assets = world_.service<Assets>();
        auto asset = assets.Load(type, path);
        if (!asset && detail_.empty()) {
            std::error_code ec;
            if (!std::filesystem::exists(assets.Resolve(path), ec)) {
                detail_ = "missing asset \"" + path + "\" (no file " + assets.Resolve(path).string() + ")";
            } else {
                detail_ = "asset \"" + path + "\" cannot be loaded";
            }
        }
        return asset;
    }
    void Error(const std::string& message) override {
        if (detail_.empty()) {
            detail_ = message;
        }
    }
    std::string TakeDetail() { return std::exchange(detail_, {}); }

private:
    World& world_;
    std::string detail_;
};

GameObject* ChildNamed(const GameObject& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        GameObject* c = parent.child(i);
        if (!c->isDestroying() && c->name() == name) {
            return c;
        }
    }
    return nullptr;
}

// Walks "A/B/C" below `from`, exactly (no search by name deeper down).
GameObject* WalkPath(GameObject* from, const std::string& path) {
    std::size_t start = 0;
    while (from && start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (end > start) {
            from = ChildNamed(*from, path.substr(start, end - start));
        }
        start = end + 1;
    }
    return from;
}

} // namespace detail

using detail::Json;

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
    if (errors_.size() >= detail::kMaxErrors) {
        return;
    }
    errors_.push_back(scope.label + ": " + (object ? object->path() + ": " : std::string()) + message);
}

void SceneBuilder::FieldError(const Scope& scope, const Component& component, const FieldInfo& field,
                              const std::string& message) {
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
        BuildSceneDocument(document, label, expectedName);
    } catch (const std::exception& e) {
        errors_.push_back(label + ": " + e.what());
    }
}

void SceneBuilder::BuildSceneDocument(const Json& document, const std::string& label,
                                      const std::string& expectedName) {
    Scope& scope = scopes_.emplace_back();
    scope.label = label;
    if (!document.is_object()) {
        Error(scope, nullptr, "a scene file must be a JSON object with \"scene\" and \"objects\"");
        return;
    }
    for (const auto& [key, value] : document.items()) {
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
    if (objects == document.end()) {
        return;
    }
    if (!objects->is_array()) {
        Error(scope, nullptr, "\"objects\" must be a list of objects");
        return;
    }
    for (const auto& desc : *objects) {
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
    documents_.push_back(document);
    Scope& scope = scopes_.emplace_back();
    scope.label = PrefabLibrary::Label(name);
    prefabStack_.push_back(name);
    GameObject* root = BuildObject(*document, parent, scope);
    prefabStack_.pop_back();
    scope.root = root;
    return root;
}

GameObject* SceneBuilder::BuildObject(const Json& desc, GameObject* parent, Scope& scope) {
    if (!desc.is_object()) {
        Error(scope, parent, "an object entry must be a JSON object, not " + detail::Show(desc));
        return nullptr;
    }
    if (desc.contains("prefab")) {
        return BuildInstance(desc, parent, scope);
    }
    const auto name = desc.find("name");
    if (name == desc.end() || !name->is_string() || name->get<std::string>().empty()) {
        Error(scope, parent, "an object needs a \"name\" (a non-empty string)");
        return nullptr;
    }
    const std::string objectName = name->get<std::string>();
    if (objectName.find_first_of("/#") != std::string::npos) {
        Error(scope, parent, "object name \"" + objectName + "\" may not contain '/' or '#'");
        return nullptr;
    }
    GameObject& object = world_.CreateObject(objectName, parent);
    if (!parent) {
        roots_.push_back(&object);
    }
    for (const auto& [key, value] : desc.items()) {
        if (!detail::KnownKey(key, {"name", "tag", "layer", "active", "id", "position", "rotation", "scale",
                                    "components", "children"})) {
            Error(scope, &object, "unknown key \"" + key + "\"");
        }
    }
    ApplyObjectKeys(object, desc, scope, false);
    if (const auto components = desc.find("components"); components != desc.end()) {
        BuildComponents(object, *components, scope);
    }
    if (const auto children = desc.find("children"); children != desc.end()) {
        if (!children->is_array()) {
            Error(scope, &object, "\"children\" must be a list of objects");
        } else {
            for (const auto& child : *children) {
                BuildObject(child, &object, scope);
            }
        }
    }
    return &object;
}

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
    const std::string where = outer.label + ": " + (parent ? parent->path() + ": " : std::string());
    GameObject* root = BuildPrefabRoot(prefab.get<std::string>(), parent, where);
    if (!root) {
        return nullptr;
    }
    if (!parent && std::find(roots_.begin(), roots_.end(), root) == roots_.end()) {
        roots_.push_back(root);
    }
    ApplyObjectKeys(*root, desc, outer, true);
    if (const auto overrides = desc.find("overrides"); overrides != desc.end()) {
        if (!overrides->is_object()) {
            Error(outer, root, "\"overrides\" must map paths inside the prefab to changes");
        } else {
            for (const auto& [path, change] : overrides->items()) {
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
        int index = -1;
        if (layer->is_string()) {
            index = Layers::NameToLayer(layer->get<std::string>());
        } else if (layer->is_number_integer()) {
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
        if (r->is_number()) {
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
    for (const auto& desc : list) {
        if (!desc.is_object()) {
            Error(scope, &object,
                  "a component entry must be an object with \"type\", not " + detail::Show(desc));
            continue;
        }
        for (const auto& [key, value] : desc.items()) {
            if (!detail::KnownKey(key, {"type", "enabled", "fields"})) {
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
        if (!type->create) {
            Error(scope, &object, "component type \"" + type->name + "\" is abstract");
            continue;
        }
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
        pending_.push_back({&component, &field, &value, &scope});
        return;
    }
    detail::AssetReadContext context(world_);
    if (!field.set(component, value, context)) {
        std::string why = context.TakeDetail();
        if (why.empty()) {
            why = "expected " + detail::ExpectedShape(component, field) + ", not " + detail::Show(value);
        }
        FieldError(scope, component, field, why);
    }
}

void SceneBuilder::ApplyOverride(GameObject& root, const std::string& path, const Json& desc, Scope& scope) {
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
        if (!detail::KnownKey(
                key, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components"})) {
            Error(scope, target, "override: unknown key \"" + key + "\"");
        }
    }
    ApplyObjectKeys(*target, desc, scope, true);
    const auto components = desc.find("components");
    if (components == desc.end()) {
        return;
    }
    if (!components->is_object()) {
        Error(scope, target, "override \"components\" must map component types to fields");
        return;
    }
    for (const auto& [typeName, fields] : components->items()) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type) {
            Error(scope, target, "unknown component type \"" + typeName + "\"");
            continue;
        }
        Component* component = nullptr;
        for (const auto& c : target->components()) {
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

namespace detail {

// Resolves one reference field's values against the scope it was written in.
class ReferenceContext final : public ReadContext {
public:
    ReferenceContext(World& world, const std::vector<GameObject*>& sceneRoots, GameObject* holder,
                     GameObject* scopeRoot, const std::unordered_map<std::string, GameObject*>& ids)
        : world_(world), sceneRoots_(sceneRoots), holder_(holder), scopeRoot_(scopeRoot), ids_(ids) {}

    Object* ResolveReference(const Json& ref, bool wantGameObject, bool (*accepts)(const Object*)) override {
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
                if (!at || at == scopeRoot_) {
                    Note("reference \"" + text + "\" goes above the " +
                         (scopeRoot_ ? "prefab root" : "scene root"));
                    return nullptr;
                }
                at = at->parent();
                continue;
            }
            GameObject* next = at ? ChildNamed(*at, step) : TopLevel(step);
            if (!next) {
                Note("reference \"" + text + "\" does not resolve: " +
                     (at ? at->path() + " has no child \""
                         : std::string("the scene has no top-level object \"")) +
                     step + "\"");
                return nullptr;
            }
            at = next;
        }
        if (!at) {
            Note("reference \"" + text + "\" names the scene root, not an object");
            return nullptr;
        }
        if (!parsed->componentType.empty()) {
            if (wantGameObject) {
                Note("reference \"" + text + "\" names a component but the field wants an object");
                return nullptr;
            }
            const TypeInfo* type = TypeRegistry::Instance().Find(parsed->componentType);
            if (!type) {
                Note("reference \"" + text + "\": unknown component type \"" + parsed->componentType + "\"");
                return nullptr;
            }
            for (const auto& c : at->components()) {
                if (c->type() && c->type()->IsA(type->type)) {
                    if (!accepts(c.get())) {
                        Note("reference \"" + text + "\": a " + type->name + " does not fit this field");
                        return nullptr;
                    }
                    return c.get();
                }
            }
            Note("reference \"" + text + "\" does not resolve: " + at->path() + " has no " + type->name);
            return nullptr;
        }
        if (wantGameObject) {
            return at;
        }
        for (const auto& c : at->components()) {
            if (accepts(c.get())) {
                return c.get();
            }
        }
        Note("reference \"" + text + "\" does not resolve: " + at->path() +
             " has no component of the field's type");
        return nullptr;
    }
    std::shared_ptr<const Asset> LoadAsset(std::type_index type, const std::string& path) override {
        return world_.service<Assets>().Load(type, path);
    }
    void Error(const std::string& message) override { Note(message); }
    std::string TakeDetail() { return std::exchange(detail_, {}); }

private:
    bool Start(const ObjectReference& ref, const std::string& text, GameObject*& at) {
        switch (ref.start) {
        case ObjectReference::Start::Holder:
            at = holder_;
            return true;
        case ObjectReference::Start::Id: {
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
    GameObject* TopLevel(const std::string& name) const {
        for (GameObject* root : sceneRoots_) {
            if (root->name() == name) {
                return root;
            }
        }
        return nullptr;
    }
    void Note(const std::string& message) {
        if (detail_.empty()) {
            detail_ = message;
        }
    }

    World& world_;
    const std::vector<GameObject*>& sceneRoots_;
    GameObject* holder_;
    GameObject* scopeRoot_;
    const std::unordered_map<std::string, GameObject*>& ids_;
    std::string detail_;
};

} // namespace detail

void SceneBuilder::ResolveReferences() {
    for (const PendingReference& p : pending_) {
        try {
            Resolve(p);
        } catch (const std::exception& e) {
            errors_.push_back(p.scope->label + ": " + e.what());
        }
    }
    pending_.clear();
}

void SceneBuilder::Resolve(const PendingReference& p) {
    detail::ReferenceContext context(world_, roots_, &p.component->gameObject(), p.scope->root, p.scope->ids);
    if (!p.field->set(*p.component, *p.value, context)) {
        std::string why = context.TakeDetail();
        if (why.empty()) {
            why = "expected a reference (path string) or a list of them, not " + detail::Show(*p.value);
        }
        FieldError(*p.scope, *p.component, *p.field, why);
    }
}

} // namespace engine

#pragma once

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class PrefabLibrary;
class World;
struct FieldInfo;
struct TypeInfo;

// Builds objects from scene and prefab documents (the format is described in
// assets/scenes/README.md) in two passes: first every object and component is created and its plain
// fields are set, then every reference is resolved, so a field may point at an object written
// later in the file. The world must be constructing meanwhile, so no lifecycle step runs before the
// whole tree is complete. Errors are collected, each naming the file, the object path and the field.
class SceneBuilder {
public:
    explicit SceneBuilder(World& world);
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    // Pass one for a scene document. `label` names the file in messages ("scenes/Test Room.json");
    // a non-empty `expectedName` must match the document's "scene" key.
    void BuildScene(const nlohmann::json& document, const std::string& label,
                    const std::string& expectedName);
    // Pass one for a prefab copy under `parent`; returns its root (null on error).
    GameObject* BuildPrefab(const std::string& name, GameObject* parent);
    // Pass two.
    void ResolveReferences();

    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    // Every error, one a line.
    std::string ErrorText() const;
    // The top objects built (scene roots, or the prefab's root even under a parent), in file order.
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    // Where paths and ids of a file resolve: the scene (roots = the scene's top objects) or one
    // prefab copy (root = its root object; ids are local to the copy).
    struct Scope {
        GameObject* root = nullptr;
        std::string label;
        std::unordered_map<std::string, GameObject*> ids;
    };
    struct PendingReference {
        Component* component;
        const FieldInfo* field;
        const nlohmann::json* value;
        const Scope* scope;
    };

    void BuildSceneDocument(const nlohmann::json& document, const std::string& label,
                            const std::string& expectedName);
    GameObject* BuildObject(const nlohmann::json& desc, GameObject* parent, Scope& scope);
    GameObject* BuildInstance(const nlohmann::json& desc, GameObject* parent, Scope& outer);
    GameObject* BuildPrefabRoot(const std::string& name, GameObject* parent, const std::string& where);
    void ApplyObjectKeys(GameObject& object, const nlohmann::json& desc, Scope& scope, bool instance);
    void BuildComponents(GameObject& object, const nlohmann::json& list, Scope& scope);
    void ApplyFields(Component& component, const nlohmann::json& fields, const Scope& scope);
    void ApplyOverride(GameObject& root, const std::string& path, const nlohmann::json& desc, Scope& scope);
    void SetField(Component& component, const FieldInfo& field, const nlohmann::json& value,
                  const Scope& scope);
    void Resolve(const PendingReference& pending);

    void Error(const Scope& scope, const GameObject* object, const std::string& message);
    void FieldError(const Scope& scope, const Component& component, const FieldInfo& field,
                    const std::string& message);

    World& world_;
    PrefabLibrary& prefabs_;
    std::deque<Scope> scopes_; // stable addresses: pending references point at them
    std::vector<std::string> prefabStack_;
    std::vector<std::shared_ptr<const nlohmann::json>> documents_; // keeps prefab values alive
    std::vector<PendingReference> pending_;
    std::vector<GameObject*> roots_;
    std::vector<std::string> errors_;
};

} // namespace engine

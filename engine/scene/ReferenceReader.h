#pragma once

#include "engine/core/FieldContext.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class World;
struct ObjectReference;

namespace detail {

// The scene builder's second pass: resolves one reference field's values against the scope it was
// written in (the scene's top-level objects, or one prefab copy with its root and ids), from the
// object that holds the field. Keeps the first reason a reference did not resolve for the message.
class ReferenceReader final : public ReadContext {
public:
    ReferenceReader(World& world, const std::vector<GameObject*>& sceneRoots, GameObject* holder,
                    GameObject* scopeRoot, const std::unordered_map<std::string, GameObject*>& ids)
        : world_(world), sceneRoots_(sceneRoots), holder_(holder), scopeRoot_(scopeRoot), ids_(ids) {}

    Object* ResolveReference(const nlohmann::json& ref, bool wantGameObject,
                             bool (*accepts)(const Object*)) override;
    std::shared_ptr<const Asset> LoadAsset(std::type_index type, const std::string& path) override;
    void Error(const std::string& message) override { Note(message); }
    std::string TakeDetail();

private:
    bool Start(const ObjectReference& ref, const std::string& text, GameObject*& at);
    GameObject* TopLevel(const std::string& name) const;
    Object* ComponentOn(GameObject& at, const ObjectReference& ref, const std::string& text,
                        bool wantGameObject, bool (*accepts)(const Object*));
    void Note(const std::string& message);

    World& world_;
    const std::vector<GameObject*>& sceneRoots_;
    GameObject* holder_;
    GameObject* scopeRoot_;
    const std::unordered_map<std::string, GameObject*>& ids_;
    std::string detail_;
};

} // namespace detail
} // namespace engine

#pragma once

#include "engine/core/OperationArgument.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class ReadContext;
class WriteContext;

struct FieldInfo {
    std::string name;
    bool isReference = false;
    std::function<nlohmann::json(const Component&, WriteContext&)> get;
    // Returns false when the JSON value has the wrong shape or a reference does not resolve.
    std::function<bool(Component&, const nlohmann::json&, ReadContext&)> set;
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&, const OperationArgument&)> call;
};

// What reflection knows of one component type: its name in scene files, its base, how to make one,
// its fields and its operations (see RegisterType in Reflection.h).
struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    std::type_index baseType{typeid(void)};
    std::function<std::unique_ptr<Component>()> create; // empty for abstract types
    // Components of this type answer a finger on their object (see Component::answersPress).
    bool answersPress = false;
    std::vector<FieldInfo> ownFields;
    std::vector<OperationInfo> ownOperations;

    const TypeInfo* base() const;
    // Own and inherited, base fields first.
    std::vector<const FieldInfo*> fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    bool IsA(std::type_index other) const;
};

} // namespace engine

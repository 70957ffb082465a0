#pragma once

#include "engine/core/TypeInfo.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Every reflected component type, by name and by C++ type. Filled by static registrations next to
// each class (see RegisterType in Reflection.h), read-only afterwards.
class TypeRegistry {
public:
    static TypeRegistry& Instance();
    void Add(TypeInfo info);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // Sorted by name.
    std::vector<const TypeInfo*> All() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
};

} // namespace engine

/*
 * Answers questions about a reflected type by walking from it to its base, one registry lookup per
 * level, until base() gives null. Searches by name start at the most derived type, so its own
 * entry wins over an inherited one of the same name.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

// A base type of void marks the end of the chain. The base is looked up at each call, so it may be
// registered after the derived type.
const TypeInfo* TypeInfo::base() const {
    if (baseType == std::type_index(typeid(void))) {
        return nullptr;
    }
    return TypeRegistry::Instance().Find(baseType);
}

// The pointers aim into the ownFields vectors, so they hold only while those stay unchanged.
std::vector<const FieldInfo*> TypeInfo::fields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base()) {
        chain.push_back(t);
    }
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const auto& f : (*it)->ownFields) {
            out.push_back(&f);
        }
    }
    return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        for (const auto& f : t->ownFields) {
            if (f.name == name) {
                return &f;
            }
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        for (const auto& o : t->ownOperations) {
            if (o.name == name) {
                return &o;
            }
        }
    }
    return nullptr;
}

bool TypeInfo::IsA(std::type_index other) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        if (t->type == other) {
            return true;
        }
    }
    return false;
}

} // namespace engine

/*
 * Owns the type descriptions and hands out plain pointers to them. Add refuses a name already
 * taken, and both Find overloads scan the list in order and return null when nothing matches.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/platform/Assert.h"

#include <algorithm>

namespace engine {

// Built on the first call, so static registrations in other files can use it in any order.
TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo info) {
    // Two classes under one name: the second would never be found by scene files.
    if (!ENGINE_ASSERT(!Find(info.name),
                       "TypeRegistry::Add(): type \"" + info.name + "\" registered twice")) {
        return;
    }
    // Each entry has its own allocation, so pointers handed out earlier stay valid when the vector
    // grows.
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const auto& t : types_) {
        if (t->name == name) {
            return t.get();
        }
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    for (const auto& t : types_) {
        if (t->type == type) {
            return t.get();
        }
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) {
        out.push_back(t.get());
    }
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

} // namespace engine

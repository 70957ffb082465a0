/*
 * Keeps the registry of reflected types, finds fields and operations by name at run time, and
 * reads colours from JSON. A TypeInfo knows its base by type_index, which base() looks up in the
 * registry, so inherited members are found only while each base on the way is registered.
 * CallOperation and the by-name field functions go from a component to its TypeInfo and call
 * through the entry found there.
 */
#include "engine/core/Reflection.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

// Takes "#rrggbb", "#rrggbbaa" or an array of three or four numbers. The colour is assigned only
// after the whole value has passed, so a false result leaves c as it was.
bool FieldTraits<Color>::FromJson(Color& c, const nlohmann::json& j, ReadContext&) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
            return false;
        }
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::strtoul(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        // Must come before the channel calls, since strtoul would read a pair such as "zz" as 0.
        // "#00ff0080" gives 0, 1, 0 and alpha 128/255.
        if (s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            return false;
        }
        c = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return true;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) {
        return false;
    }
    // Alpha starts at 1 and stays so for an array of three.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            return false;
        }
        v[i] = j[i].get<float>();
    }
    c = {v[0], v[1], v[2], v[3]};
    return true;
}

const TypeInfo* TypeInfo::base() const {
    // void marks a type without a base. A base that is not registered also ends the chain, as Find
    // then returns nullptr.
    if (baseType == std::type_index(typeid(void))) {
        return nullptr;
    }
    return TypeRegistry::Instance().Find(baseType);
}

// The chain is gathered from this type upwards and walked backwards, so base fields come first.
// The pointers lead into the ownFields vectors and hold only while those are not changed.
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

// Searches from the derived type upwards, so a field declared again there hides the base's one of
// the same name, while fields() lists both.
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

// The nearest declaration wins here too, so a derived type can replace an inherited operation by
// name.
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

// A type counts as its own kind: the first comparison is with this type itself.
bool TypeInfo::IsA(std::type_index other) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        if (t->type == other) {
            return true;
        }
    }
    return false;
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on first use, so code that runs during static initialisation can already register
    // types.
    static TypeRegistry registry;
    return registry;
}

// The first registration of a name stays, and a later one is logged and dropped. Only names are
// compared; if one type is added under two names, the lookup by type_index returns the earlier
// entry.
void TypeRegistry::Add(TypeInfo info) {
    for (const auto& t : types_) {
        if (t->name == info.name) {
            Log::Error("TypeRegistry::Add(): type \"" + info.name + "\" registered twice");
            return;
        }
    }
    // Each TypeInfo has its own allocation, so pointers handed out earlier stay valid when types_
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
    // Sorting makes the result independent of registration order; Add keeps names unique, so there
    // are no ties.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

// False means that nothing was called; true says only that the operation was found and run, not
// what came of it.
bool CallOperation(Component& component, std::string_view operation, const OperationArgument& argument) {
    const TypeInfo* type = component.type();
    // A component without a TypeInfo takes the same failure path as an unknown operation, so both
    // are logged.
    const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) {
        Log::Error("CallOperation(): " + std::string(type ? type->name : "unregistered type") +
                   " has no operation \"" + std::string(operation) + "\"");
        return false;
    }
    op->call(component, argument);
    return true;
}

namespace {

// Plain values only: a reference or an asset reads and writes as nothing.
class PlainValues final : public ReadContext, public WriteContext {
public:
    Object* ResolveReference(const nlohmann::json&, bool, bool (*)(const Object*)) override {
        return nullptr;
    }
    std::shared_ptr<const Asset> LoadAsset(std::type_index, const std::string&) override { return nullptr; }
    void Error(const std::string& message) override { Log::Warning(message); }
    nlohmann::json Reference(const Object*) override { return nullptr; }
};

// The first component that has the field wins, so a name shared by two components reaches just the
// earlier one. Components without a TypeInfo are passed over.
std::pair<Component*, const FieldInfo*> FindFieldOn(const GameObject& object, std::string_view name) {
    for (const auto& component : object.components()) {
        const TypeInfo* type = component->type();
        if (const FieldInfo* field = type ? type->FindField(name) : nullptr) {
            return {component.get(), field};
        }
    }
    return {nullptr, nullptr};
}

} // namespace

// nullopt is kept for a name that no component has; a field whose value is JSON null still gives
// an engaged optional.
std::optional<nlohmann::json> ReadFieldByName(const GameObject& object, std::string_view field) {
    const auto [component, info] = FindFieldOn(object, field);
    if (!info) {
        return std::nullopt;
    }
    PlainValues context;
    return info->get(*component, context);
}

// False covers two cases: no component has the field, or its set function refused the value.
bool WriteFieldByName(GameObject& object, std::string_view field, const nlohmann::json& value) {
    const auto [component, info] = FindFieldOn(object, field);
    if (!info) {
        return false;
    }
    PlainValues context;
    return info->set(*component, value, context);
}

} // namespace engine

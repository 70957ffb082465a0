/*
 * Finds a field by name among an object's components and runs that field's own getter or setter,
 * with JSON as the common form. The caller therefore needs neither the component's class nor the
 * field's C++ type.
 */
#include "engine/core/FieldByName.h"

#include "engine/core/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/Log.h"

#include <utility>

namespace engine {

namespace {

// Plain values only: a reference or an asset reads and writes as nothing.
class PlainValues final : public ReadContext, public WriteContext {
public:
    Object* ResolveReference(const nlohmann::json&, bool, bool (*)(const Object*)) override {
        return nullptr;
    }
    std::shared_ptr<const Asset> LoadAsset(std::type_index, const std::string&) override { return nullptr; }
    // Problems a setter reports through the context are logged as warnings.
    void Error(const std::string& message) override { Log::Warning(message); }
    nlohmann::json Reference(const Object*) override { return nullptr; }
};

// Components without a reflected type are skipped. When two components have a field of the same
// name, the earlier one in components() wins, for reads and writes alike. Both pointers are null
// when nothing matches.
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

std::optional<nlohmann::json> ReadFieldByName(const GameObject& object, std::string_view field) {
    const auto [component, info] = FindFieldOn(object, field);
    if (!info) {
        return std::nullopt;
    }
    PlainValues context;
    return info->get(*component, context);
}

bool WriteFieldByName(GameObject& object, std::string_view field, const nlohmann::json& value) {
    const auto [component, info] = FindFieldOn(object, field);
    if (!info) {
        return false;
    }
    PlainValues context;
    return info->set(*component, value, context);
}

} // namespace engine

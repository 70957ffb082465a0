#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>

namespace engine {

class Object;
struct Asset;

// Where reference and asset fields come from when values are read (scene file, template copy).
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // `accepts` says whether an object is of the field's type; returns nullptr (after reporting an
    // error with Error) when the reference does not resolve. A JSON null resolves to nullptr quietly.
    virtual Object* ResolveReference(const nlohmann::json& ref, bool wantGameObject,
                                     bool (*accepts)(const Object*)) = 0;
    virtual std::shared_ptr<const Asset> LoadAsset(std::type_index type, const std::string& path) = 0;
    virtual void Error(const std::string& message) = 0;
};

// How reference fields are written (dump: paths; template copy: positions inside the original).
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual nlohmann::json Reference(const Object* target) = 0;
};

} // namespace engine

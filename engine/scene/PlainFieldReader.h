#pragma once

#include "engine/core/FieldContext.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>

namespace engine {

class World;

namespace detail {

// The scene builder's first pass: plain fields, with assets from the world's asset store. Keeps the
// first reason a value was refused (a missing asset file, an unknown enum name) for the message.
class PlainFieldReader final : public ReadContext {
public:
    explicit PlainFieldReader(World& world) : world_(world) {}

    Object* ResolveReference(const nlohmann::json&, bool, bool (*)(const Object*)) override;
    std::shared_ptr<const Asset> LoadAsset(std::type_index type, const std::string& path) override;
    void Error(const std::string& message) override;
    std::string TakeDetail();

private:
    World& world_;
    std::string detail_;
};

} // namespace detail
} // namespace engine

#pragma once

#include "engine/core/Asset.h"
#include "engine/core/FieldContext.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>

namespace support {

// A read context for plain field values: references and assets read as nothing, and the first error
// reported is kept (as the scene builder keeps it for its message).
class RecordingReadContext final : public engine::ReadContext {
public:
    engine::Object* ResolveReference(const nlohmann::json&, bool, bool (*)(const engine::Object*)) override {
        return nullptr;
    }
    std::shared_ptr<const engine::Asset> LoadAsset(std::type_index, const std::string&) override {
        return nullptr;
    }
    void Error(const std::string& message) override {
        if (error.empty()) {
            error = message;
        }
    }
    std::string error;
};

} // namespace support

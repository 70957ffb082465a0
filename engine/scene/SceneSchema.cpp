/*
 * Helpers with which the scene builder recognises keys and words its error messages. The expected
 * form of a field is not looked up in a table: it is derived by serialising the field from a fresh
 * component and classifying the JSON that comes out.
 */
#include "engine/scene/SceneSchema.h"

#include "engine/core/Component.h"
#include "engine/core/FieldContext.h"
#include "engine/core/TypeInfo.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

namespace engine::detail {

using Json = nlohmann::json;

bool IsComment(const std::string& key) {
    return key.starts_with("//");
}

// Comment keys pass whatever the list holds. The comparison is by content, as std::string against
// a C string.
bool KnownKey(const std::string& key, std::initializer_list<const char*> keys) {
    return IsComment(key) || std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

std::string Show(const Json& value) {
    std::string text = value.dump();
    // Text of exactly 60 characters stays whole; from 61 on, 57 are kept and the dots bring it
    // back to 60.
    if (text.size() > 60) {
        text.resize(57);
        text.append("...");
    }
    return text;
}

namespace {

// Writes the shape of a field's current value for "expected ..." hints; references as a marker.
class ShapeWriter final : public WriteContext {
public:
    Json Reference(const Object*) override { return "<reference>"; }
};

} // namespace

std::string ExpectedShape(const Component& component, const FieldInfo& field) {
    ShapeWriter writer;
    const std::unique_ptr<Component> fresh = component.type()->create();
    // Falls back to the component itself when its type creates no instance.
    const Json current = field.get(fresh ? *fresh : component, writer);
    if (current.is_null()) {
        return "an asset path (string) or null";
    }
    if (current.is_boolean()) {
        return "true or false";
    }
    // Whole numbers are tested before is_number(), which is true for them as well and would report
    // every integer field as "a number".
    if (current.is_number_integer() || current.is_number_unsigned()) {
        return "a whole number";
    }
    if (current.is_number()) {
        return "a number";
    }
    if (current.is_string()) {
        return "a string";
    }
    // Arrays and objects end up here, shown by their default value.
    return "a value shaped like " + Show(current);
}

} // namespace engine::detail

#pragma once

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class Component;
struct FieldInfo;

namespace detail {

// The scene builder's checks of a file's shape, and how it shows a bad value in a message.

// Too many errors in one file only repeat the first ones.
constexpr std::size_t kMaxErrors = 50;

// Keys starting with "//" are comments, allowed everywhere.
bool IsComment(const std::string& key);
// A comment or one of `keys`.
bool KnownKey(const std::string& key, std::initializer_list<const char*> keys);
// The value as JSON, cut at 60 characters.
std::string Show(const nlohmann::json& value);
// What a field takes ("a whole number", "a value shaped like [0.0,0.0]"), from a default instance of
// the component: the component's own value may be half written by the failed set.
std::string ExpectedShape(const Component& component, const FieldInfo& field);

} // namespace detail
} // namespace engine

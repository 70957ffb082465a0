#pragma once

#include <string>
#include <variant>

namespace engine {

class Object;

// The argument of an operation called by name (animation events, button bindings, delayed calls).
using OperationArgument = std::variant<std::monostate, int, float, std::string, Object*>;

} // namespace engine

#pragma once

#include "engine/core/OperationArgument.h"

#include <string_view>

namespace engine {

class Component;

// Calls a reflected operation by name on a component (delayed calls, animation events, button
// bindings). Returns false (and logs) when the component's type has no such operation.
bool CallOperation(Component& component, std::string_view operation, const OperationArgument& argument = {});

} // namespace engine

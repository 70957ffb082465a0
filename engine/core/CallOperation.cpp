/*
 * Resolves the name through the component's reflected type and runs the operation before
 * returning. A component with no reflected type takes the same failure path as an unknown name,
 * logged as "unregistered type".
 */
#include "engine/core/CallOperation.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/Log.h"

#include <string>

namespace engine {

bool CallOperation(Component& component, std::string_view operation, const OperationArgument& argument) {
    const TypeInfo* type = component.type();
    const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) {
        Log::Error("CallOperation(): " + std::string(type ? type->name : "unregistered type") +
                   " has no operation \"" + std::string(operation) + "\"");
        return false;
    }
    op->call(component, argument);
    return true;
}

} // namespace engine

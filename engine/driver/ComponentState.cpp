/*
 * Keeps one process-wide list of hooks and runs them all over a component, in registration order,
 * to build its JSON state.
 */
#include "engine/driver/ComponentState.h"

#include "engine/core/Component.h"

#include <vector>

namespace engine {

namespace {
// A function-local static exists before the first registration, whatever order files initialise
// in.
std::vector<ComponentState::Hook>& Hooks() {
    static std::vector<ComponentState::Hook> hooks;
    return hooks;
}
} // namespace

bool ComponentState::Register(Hook hook) {
    Hooks().push_back(std::move(hook));
    return true;
}

nlohmann::json ComponentState::Of(const Component& component) {
    nlohmann::json state = nlohmann::json::object();
    for (const Hook& hook : Hooks()) {
        hook(component, state);
    }
    return state;
}

} // namespace engine

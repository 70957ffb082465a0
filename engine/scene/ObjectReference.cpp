/*
 * Splits a reference string into a start, the child steps and an optional component type, without
 * looking at any object. The start is read first, then the type is cut off the end, and what is
 * left is split at the slashes. The first malformed part fills `error` and gives nullopt.
 */
#include "engine/scene/ObjectReference.h"

namespace engine {

std::optional<ObjectReference> ObjectReference::Parse(std::string_view text, std::string& error) {
    ObjectReference ref;
    std::string_view rest = text;
    if (rest.starts_with('#')) {
        ref.start = Start::Id;
        rest.remove_prefix(1);
        // "#room/Lamp#Light" gives id "room" here and leaves "/Lamp#Light", from which the type
        // "Light" and the step "Lamp" are taken below.
        const std::size_t end = rest.find_first_of("/#");
        ref.id = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        if (ref.id.empty()) {
            error = "reference \"" + std::string(text) + "\" has an empty id";
            return std::nullopt;
        }
    } else if (rest.starts_with('/')) {
        ref.start = Start::Scope;
    } else if (rest == "." || rest == ".." || rest.starts_with("./") || rest.starts_with("../") ||
               rest.starts_with(".#") || rest.starts_with("..#")) {
        ref.start = Start::Holder;
    } else {
        error = "reference \"" + std::string(text) + "\" must start with \"/\", \"./\", \"../\" or \"#\"";
        return std::nullopt;
    }

    // Object names may contain dots and spaces but never '/' or '#', so the last '#' starts the type.
    if (const std::size_t hash = rest.rfind('#'); hash != std::string_view::npos) {
        ref.componentType = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
        if (ref.componentType.empty()) {
            error = "reference \"" + std::string(text) + "\" has an empty component type after '#'";
            return std::nullopt;
        }
    }
    std::size_t start = 0;
    // `<=` lets an empty rest or a trailing '/' run once more with an empty part, which is dropped
    // like ".". ".." is kept as a step.
    while (start <= rest.size()) {
        const std::size_t end = rest.find('/', start);
        const std::string_view part = rest.substr(start, end == std::string_view::npos ? end : end - start);
        if (!part.empty() && part != ".") {
            ref.steps.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return ref;
}

} // namespace engine

#pragma once

#include <optional>
#include <string>

namespace engine {

class World;

// A scene as the command line and scripts name it: by name, or by its number in the build list ("3").
class SceneLookup {
public:
    // The scene's name; nullopt (with `error`) when no such scene exists.
    [[nodiscard]] static std::optional<std::string>
    Resolve(const World& world, const std::string& nameOrNumber, std::string& error);
};

} // namespace engine

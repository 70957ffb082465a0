/*
 * Turns what a script or command line wrote into a scene's name: one to five digits are looked up
 * as a build list number, anything else is taken as the name itself. Either way the name is
 * returned only when the scene manager says it exists.
 */
#include "engine/driver/SceneLookup.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {

std::optional<std::string> SceneLookup::Resolve(const World& world, const std::string& nameOrNumber,
                                                std::string& error) {
    const SceneManager& scenes = world.scenes();
    // Five digits is more scenes than any build list; longer digit strings are names.
    const bool number =
        !nameOrNumber.empty() && nameOrNumber.size() < 6 &&
        std::all_of(nameOrNumber.begin(), nameOrNumber.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (number) {
        // At most 99999 here, so stoi can neither overflow nor meet a non-digit.
        auto name = scenes.NameOf(std::stoi(nameOrNumber));
        if (!name) {
            error = "no scene number " + nameOrNumber + " (the build list has " +
                    std::to_string(scenes.buildList().size()) + ")";
            return std::nullopt;
        }
        if (!scenes.Exists(*name)) {
            error = "scene " + nameOrNumber + " is \"" + *name + "\", which has no scene file";
            return std::nullopt;
        }
        return name;
    }
    if (!scenes.Exists(nameOrNumber)) {
        error = "no scene \"" + nameOrNumber + "\"";
        return std::nullopt;
    }
    return nameOrNumber;
}

} // namespace engine

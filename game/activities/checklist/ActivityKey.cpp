/*
 * Builds the activity key in one place and reads its value from the store, so that writers and
 * readers spell it alike.
 */
#include "game/activities/checklist/ActivityKey.h"

#include "engine/core/Prefs.h"
#include "engine/core/World.h"

namespace game {

std::string ActivityKey(std::string_view sceneName) {
    return std::string(sceneName) + "ActivityNotComplete";
}

int ActivityKeyValue(engine::World& world, std::string_view sceneName) {
    return world.service<engine::Prefs>().GetInt(ActivityKey(sceneName));
}

} // namespace game

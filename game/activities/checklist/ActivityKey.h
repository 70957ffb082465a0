#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

// The store key that says whether a room's activity is done: the scene name followed directly by
// "ActivityNotComplete" ("4. Gift SceneActivityNotComplete"). It reads 0 until the room's checklist
// is complete and 1 afterwards (the name says the opposite; stored files depend on it).
std::string ActivityKey(std::string_view sceneName);

// The value stored under the room's activity key (0 when it was never stored).
int ActivityKeyValue(engine::World& world, std::string_view sceneName);

} // namespace game

#include "game/ProjectSettings.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"

namespace game {

void ApplyProjectSettings(engine::World& world) {
    // Scene numbers are what the loading screen is given; the loading screen itself has none.
    world.scenes().setBuildList(
        std::vector<std::string>(scenes::kBuildList.begin(), scenes::kBuildList.end()));
    engine::Layers::Define(
        {"Default", "TransparentFX", "Ignore Raycast", "Water", "UI", "InteractableObject"});
    // Back to front: the room, items at rest and placed, clothes and cords at rest, characters in the
    // bar (drawn over the room), then whatever the finger carries.
    engine::SortingLayers::Define(
        {"Background", "Default", "Default_Layer", "Character_Layer", "Drag_Layer", "Foreground"});
}

} // namespace game

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {
class World;
}

namespace game {

// The game's scenes by name. Game code compares and loads scenes through these names, never through
// literals of its own; the build list below is made of them.
namespace scenes {
inline constexpr std::string_view kMainMenu = "1. Main Menu Scene";
inline constexpr std::string_view kTownMap = "2. Selection Scene";
inline constexpr std::string_view kSaloon = "3. Saloon Scene";
inline constexpr std::string_view kGift = "4. Gift Scene";
inline constexpr std::string_view kBoutique = "5. Boutique Scene";
inline constexpr std::string_view kCakeBakery = "6. Cake Bakery Scene";
inline constexpr std::string_view kDiningRoom = "7. Dining Room Scene";
inline constexpr std::string_view kWedding = "8. Wedding Scene";
// The loading screen, which every numbered scene change goes through; it has no number of its own.
inline constexpr std::string_view kLoading = "LoadingScene";

// The build list: a scene's number (what the loading screen is given) is its place here.
inline constexpr std::array kBuildList{kMainMenu, kTownMap,    kSaloon,     kGift,
                                       kBoutique, kCakeBakery, kDiningRoom, kWedding};

// The number of a scene of the build list.
consteval int NumberOf(std::string_view name) {
    for (std::size_t i = 0; i < kBuildList.size(); ++i) {
        if (kBuildList[i] == name) {
            return static_cast<int>(i);
        }
    }
    throw "not in the build list"; // a compile error: only listed scenes have numbers
}
} // namespace scenes

// The project's settings in one place: the scene list and numbers, the physics layers and the
// sorting layers (back to front). Called once when a world is set up, before any scene loads.
void ApplyProjectSettings(engine::World& world);

} // namespace game

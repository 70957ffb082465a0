#pragma once

#include "engine/core/Prefs.h"
#include "game/activities/boutique/BoutiqueScript.h"
#include "game/activities/boutique/ClothAttacherObjects.h"
#include "game/activities/boutique/FemaleClothesChangingScript.h"
#include "game/activities/boutique/MaleClothesChangingScript.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "tests/game/characters/CharacterFixture.h"

#include <string>
#include <vector>

namespace game::test {

// A clothes rack built in code: garments as the children of one parent (the first shown) and its
// two arrows, "next" and "previous".
struct Rack {
    engine::GameObject* parent = nullptr;
    std::vector<ClothAttacherObjects*> garments;
    ClothesChangingScript* next = nullptr;
    ClothesChangingScript* previous = nullptr;
};

// The character fixture in "5. Boutique Scene", with the boutique's figures, garments and racks. A
// figure is a character (1 x 2 units, centred on its position) with four dress objects, the first
// shown. A garment is a 1 x 1 piece of clothing tagged "FemaleDress" or "MaleDress" that dresses
// characters tagged "Character".
class BoutiqueFixture : public CharacterFixture {
protected:
    explicit BoutiqueFixture(const std::string& sceneName = "5. Boutique Scene");

    CharacterManager& MakeFigure(const std::string& name, glm::vec2 position, bool female);
    ClothAttacherObjects& MakeGarment(const std::string& name, glm::vec2 position, bool female, int dress,
                                      engine::GameObject* parent = nullptr);
    // `count` garments for dresses 1..count (a figure comes in dress 0) on a rack at `position`, the
    // first shown, with its
    // arrows 1.5 units left ("previous") and right ("next"); women's or men's.
    Rack MakeRack(const std::string& name, glm::vec2 position, bool female, int count);
    // The boutique's controller with three rows (0 a woman dressed, 1 a man dressed, 2 a crown on a
    // head) on the main camera, beside the room's freezer.
    BoutiqueScript& MakeBoutique();
    // Plays the first visit's intro to its end (the list has flown into its button).
    void PlayIntro() { Run(5.2f); }
    // Lets a reported tick play and closes the list, which moves on.
    void TickAndClose();
    // Which of the rack's garments are shown.
    static std::vector<bool> Shown(const Rack& rack);

    BoutiqueScript* boutique = nullptr;
    EnableDisableItems* freezer = nullptr;

    engine::Prefs& prefs() { return world.service<engine::Prefs>(); }
    static bool IsShown(const CharacterManager& c, int dress) {
        return c.arrayOfDress[static_cast<std::size_t>(dress)]->activeSelf();
    }
};

} // namespace game::test

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/Interactable.h"

#include <vector>

namespace game {

struct DropTarget;

// A draggable person: stands on the floor, sits on chairs, stands among other characters, holds
// items in its two hands, changes dress, and goes back into the character bar. Replaces the item
// drop routine with its own: a small fixed search circle, its own sorting among nearby characters and
// items, and a return to the bar when a drag from the bar ends over nothing.
class CharacterManager : public Interactable {
public:
    std::vector<engine::Handle<engine::GameObject>> arrayOfDress;
    std::vector<engine::Handle<engine::GameObject>> arrayOfPants;
    int currentDressNumber = 0;
    int currentPantNumber = 0;
    bool AutoGetParts = false;
    // Entry 0 the left hand, entry 1 the right; a hand's first child is its hold point.
    std::vector<engine::Handle<engine::GameObject>> arrayOfHands{2};
    bool stopRecursion = false;
    bool stopAnimationEvent = false;
    bool isInCharacterBar = true;
    bool isMale = false;
    bool isFemale = false;

    void Start() override;
    void InteractedWith() override;

    void ResetMyCharacter();
    void ChangeMyDressTo(int index);
    void ChangeMyPantTo(int index);
    void GetActiveDressNumber();
    void GetActivePantNumber();
    void ChangeLeftHandSorting(int orderNumber);
    void ChangeRightHandSorting(int orderNumber);
    void ResetMyAnimatorEventValues();

private:
    // Onto the found area: its free point, or the area itself when it has none (lowered onto the
    // area's collider when the area was found below the character).
    void PlaceOnArea(const DropTarget& target, bool downward);
    // The character's own world sorting (not the item model's routine of the same name).
    void ChangeMySortingOrderAccordingToWorld();
    void ChangeArmSorting(const char* armName, int orderNumber);
};

} // namespace game

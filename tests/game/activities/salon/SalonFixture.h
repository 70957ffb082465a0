#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "game/activities/salon/ComputerSelectionScript.h"
#include "game/activities/salon/DryerScript.h"
#include "game/activities/salon/HairScript.h"
#include "game/activities/salon/HairShampooScript.h"
#include "game/activities/salon/HairWetScript.h"
#include "game/activities/salon/PedicureScipt.h"
#include "game/activities/salon/ReceiptScript.h"
#include "game/activities/salon/SaloonScript.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/SittingScript.h"
#include "game/props/stateful/ObjectGenerator.h"
#include "game/props/stateful/SwitcherObject.h"
#include "tests/game/activities/checklist/ChecklistFixture.h"

#include <string>
#include <vector>

namespace game::test {

// The salon built in code in "3. Saloon Scene", everything within one view (x -9.6 to 9.6), the
// floor at y -3.2:
//
//   bottles (-8, 1)    cash machine (-2, 0)       computer (3, 0)   receipt (4, 0.5)   dryers (5, 3)
//   pedicure chair (-6, -2) with the foot bath (-6, -4)            hair chair (6, -2) shower (7.5, 1)
//   the female customer (-3, -4), the male one (0, -4)                                shampoo (8.5, -1)
//
// The controller sits on the main camera with the room's freezer and comes before the camera's own
// controller, as in the scene. Each customer is a figure as the salon's rig has it: child 0 the body
// (with the hair foam "foam (2)"), child 1 the bones down to the head (with "HeadCollider" and its
// "waterDropletsPS"), child 2 the arms, child 3 the hint arrow. The checklist has the salon's four
// rows; the three hint groups hold 4, 2 and 6 hints.
class SalonFixture : public ChecklistFixture {
protected:
    SalonFixture();

    // Plays the intro: the room is then guided from the computer hint on.
    void BeginGuided();
    // With the activity done: the room opens in free play.
    void BeginFreePlay();

    // A tap in the world, and a drag through the salon's own pointer reading: press at `from`, move
    // in `steps` frames to `to`, release.
    void TapAt(glm::vec2 at);
    void Carry(glm::vec2 from, glm::vec2 to, int steps = 10, bool release = true);
    static glm::vec2 At(const engine::GameObject& o);

    // Guided steps by touch. Book job k (0 pedicure, 1 hair): computer, pop-up, button.
    void Book(int job);
    // Cash machine, the note onto the computer, the receipt taken: the booking's row is ticked.
    void PayAndTakeReceipt();
    // Waits for the tick, closes the list and lets the hand-over run.
    void CloseListAfterTick();
    void DoPedicure();
    void DoHairJob();
    // Every frame of `seconds`, while the finger rubs the seated man's hair.
    void Rub(int movingFrames);

    bool Ticked(int row) const { return list().IsTaskDone(row); }
    int Index() const { return salon->checklist.row; }
    engine::GameObject* CurrentHint() const {
        return salon->indicators.empty() ? nullptr : salon->indicators.front().get();
    }
    engine::GameObject* Hint(int group, int i) const { return hintGroups[group]->child(i); }
    engine::Collider2D* ColliderOf(engine::GameObject* o) const {
        return o->GetComponent<engine::Collider2D>();
    }
    const ActivityChecklist& list() const { return salon->checklist; }
    using ChecklistFixture::list;

    SaloonScript* salon = nullptr;
    ComputerSelectionScript* booking = nullptr;
    engine::GameObject* computer = nullptr;
    engine::GameObject* screen = nullptr;
    engine::GameObject* popUp = nullptr;
    std::vector<engine::GameObject*> jobButtons;
    engine::GameObject* freePopUp = nullptr;
    std::vector<engine::GameObject*> freeJobButtons;
    engine::GameObject* alreadyDone = nullptr;
    engine::GameObject* receipt = nullptr;
    engine::GameObject* receiptTemplate = nullptr;
    engine::GameObject* atm = nullptr;
    engine::GameObject* money = nullptr;
    engine::GameObject* pedicureChair = nullptr;
    engine::GameObject* hairChair = nullptr;
    engine::GameObject* footBath = nullptr;
    PedicureScipt* pedicure = nullptr;
    std::vector<engine::GameObject*> bottles;
    engine::GameObject* shower = nullptr;
    HairWetScript* water = nullptr;
    engine::GameObject* shampoo = nullptr;
    std::vector<engine::GameObject*> dryers;
    CharacterManager* woman = nullptr;
    CharacterManager* man = nullptr;
    std::vector<engine::GameObject*> hintGroups;
    engine::GameObject* elevator = nullptr;

    engine::GameObject* HeadOf(CharacterManager& c) const;
    engine::GameObject* FoamOf(CharacterManager& c) const;

private:
    CharacterManager& MakeCustomer(const std::string& name, glm::vec2 at, bool female);
    engine::GameObject& MakeProp(const std::string& name, glm::vec2 at, glm::vec2 size, bool item,
                                 const std::string& tag = "");
    engine::GameObject& MakeButton(const std::string& name, engine::GameObject* parent, glm::vec2 at);
    engine::GameObject& MakeChair(const std::string& seatName, glm::vec2 at);
};

} // namespace game::test

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "game/activities/checklist/ActivityChecklist.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace game {

// The salon's activity controller ("3. Saloon Scene"), on the main camera beside the room's freezer.
// On the first visit it guides the player through two jobs, in either order: a pedicure for the
// female customer and a hair wash and dry ("Hair Dry And Spa") for the male one. Each job is booked
// on the reception computer, paid with the bank note from the cash machine, handed over with the
// printed receipt, and given on the job's chair; the customer then walks away. The checklist's rows:
// 0 the pedicure is booked, 1 it is done, 2 the hair job is booked, 3 it is done.
//
// While guiding it moves the props itself, reading the pointer every frame, and keeps them locked
// against the item mover; each step's flag opens one prop to the finger. Hints are shown one at a
// time from three groups (booking and payment, pedicure, hair job). Once the activity is done the
// props are unlocked and their own components (ComputerSelectionScript, PedicureScipt, ...) serve
// free play.
class SaloonScript : public engine::Behaviour {
public:
    static engine::Handle<SaloonScript> instance;
    static constexpr ChecklistOptions::Row kRow = ChecklistOptions::Row::Own;

    // The checklist's fields and operations, registered as this class's own ("index" is its row).
    ActivityChecklist checklist;

    // Settings (scene data).
    std::vector<engine::Handle<engine::GameObject>> character; // 0 female (pedicure), 1 male (hair)
    engine::Handle<engine::GameObject> optionPopUp;
    std::vector<engine::Handle<engine::GameObject>> optionButton; // "Pedicure", "Hair Dry And Spa"
    std::vector<bool> optionButtonPressed;
    engine::Handle<engine::GameObject> computer;
    engine::Handle<engine::GameObject> computerScreen;
    engine::Handle<engine::GameObject> receipt;
    engine::Handle<engine::GameObject> atmObject;
    engine::Handle<engine::GameObject> money; // named "dollar"
    engine::Handle<engine::GameObject> pedicurePlacingArea;
    engine::Handle<engine::GameObject> hairDryAndSpaPlacingArea;
    engine::Handle<engine::GameObject> pedicureArea; // the foot bath
    std::vector<engine::Handle<engine::GameObject>> pedicureBottle;
    engine::Handle<engine::GameObject> showerObject;
    engine::Handle<engine::GameObject> shampooObject; // named "shampoo"
    std::vector<engine::Handle<engine::GameObject>> dryer;
    std::vector<engine::Handle<engine::GameObject>> indicatorParent; // hint groups
    ClipPtr showerSound;
    ClipPtr atmSound;
    ClipPtr cashSound;
    engine::Handle<engine::GameObject> activityCompletePopUp;
    engine::Handle<engine::GameObject> elevator;
    engine::Handle<engine::GameObject> elevatorPlacingObject;
    std::vector<engine::Handle<engine::GameObject>> placingObjectToEnable;

    // State.
    std::vector<engine::Handle<engine::GameObject>> indicators; // pending hints, [0] the current one
    engine::Handle<engine::GameObject> selectedItem;            // the prop this controller drags
    engine::Handle<engine::GameObject> tmpCharacter;            // the customer in treatment
    engine::Handle<engine::GameObject> characterObject;         // the customer to be seated next
    engine::Handle<engine::GameObject> characterIndicator;      // that customer's hint arrow
    engine::Handle<engine::GameObject> headCollider;
    engine::Handle<engine::GameObject> hairCollider;
    engine::Handle<engine::GameObject> itemTmp; // the last item taken from the item mover
    engine::Handle<engine::SkinnedSpriteMesh> foam;
    glm::vec3 moneyPosition{0.0f};
    glm::vec3 receiptPosition{0.0f};
    glm::vec3 location{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec3 curScreenPoint{0.0f};
    glm::vec3 lastPosition{0.0f};
    bool stop = false; // touch begins are ignored
    std::string optName;
    float counter = 0.0f; // wetting and drying progress
    bool tapComputer = false;
    bool tapAtm = false;
    bool dragMoney = false;
    bool getReceipt = false;
    bool dragCharacter = false;
    bool dragPedicureBottle = false;
    bool tapShower = false;
    bool showerOpen = false;
    bool dragShampoo = false;
    bool shampooApplied = false;
    bool dragDryer = false;
    bool pedicureComplete = false;
    bool hairDryingComplete = false;

    SaloonScript();
    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenScreen();
    void CloseScreen();
    void OptionPressedForJob(int k);
    void OkButtonPressed();
    // The hair-foam component reports that the hair is fully lathered.
    void ShampooAppliedOnHair();
    void DisableElevator();
    void RemoveIndicator();
    void DisableItemMover();
    void EnableItemMover();
    void DisableScript();
    void ResetScriptToDefault();
    void ShowNextIndicator() { checklist.ShowNextIndicator(); }

private:
    // The shared checklist's steps.
    void FirstFrame();
    void IntroEnd();
    void FreePlayStart();
    float HandOver();
    void PlayOn();
    void Completing();

    // Touches.
    void TouchBegin();
    void TouchMoved();
    void TouchEnd();
    void Pick(engine::GameObject& prop);
    bool IsCharacter(const engine::GameObject& object) const;
    bool IsIn(const std::vector<engine::Handle<engine::GameObject>>& list,
              const engine::GameObject& object) const;

    // Booking, payment and hand-over.
    void ComputerTap();
    void AtmTap();
    void Payment(engine::GameObject& note);
    void ReceiptArrived();
    void TakeReceipt();

    // The treatments.
    void SeatFemale(engine::GameObject& customer);
    void SeatMale(engine::GameObject& customer);
    void Seated(engine::GameObject& customer, engine::GameObject& chair);
    void Pedicure(engine::GameObject& bottle);
    engine::Sequence PedicureSteps(engine::Handle<engine::GameObject> bottle);
    engine::Sequence FootBath();
    void ShowerTap();
    engine::Sequence Wetting();
    void Shampooing(engine::GameObject& shampoo);
    engine::Sequence ShampooSteps(engine::Handle<engine::GameObject> shampoo);
    engine::Sequence Rinsing();
    engine::Sequence DryingRun();
    void Dried();
    void WalkAway(const char* idleState, bool* jobFlag);

    // Timed sequences of the treatments, stopped together when a step is over.
    void StartTreatment(engine::Sequence sequence);
    void StopTreatments();

    void ShowCurrentHint(bool show);
    void AppendHintGroup(int group);
    void SetJobButtonsInteractable(bool interactable);
    void Freeze();
    void Unfreeze();
    glm::vec3 PointerInWorld() const;

    std::vector<SequenceId> treatments_;
};

} // namespace game

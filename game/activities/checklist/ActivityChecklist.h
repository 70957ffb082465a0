#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "game/activities/checklist/ChecklistOptions.h"
#include "game/audio/SoundManager.h"

#include <string>
#include <vector>

namespace game {

// The task checklist of an activity room, a part of the room's controller (SaloonScript, GiftScript,
// BoutiqueScript, CakeMakingScript, WeddingScript): the controller owns one, binds it to itself with
// its ChecklistOptions when it is made, registers its fields and operations as its own
// (RegisterChecklist) and calls Start from its first frame.
//
// The list is a panel of rows, one per task, each row's first child its tick mark; the panel's first
// child is its close button. On the first visit (the room's activity key, the scene name followed by
// "ActivityNotComplete", reads 0) the panel is introduced, flies into its button and the room plays;
// each reported task opens the list and ticks its row; closing the list after a tick moves on, and
// the last tick completes the level: both keys are stored, the room is free for play and cheers.
// Later visits start in free play. Nothing of the list's progress is saved.
class ActivityChecklist {
public:
    // Settings (scene data).
    engine::Handle<engine::GameObject> checkListButton;            // with a Button; opens the list
    engine::Handle<engine::GameObject> checkList;                  // the panel; first child the close button
    std::vector<engine::Handle<engine::GameObject>> checkListTask; // rows in task order
    std::vector<bool> checkListTaskComplete;                       // one flag per row
    engine::Handle<engine::GameObject> characterButton;            // with a Button
    engine::Handle<engine::GameObject> nextButton;                 // with a Button and an Image
    ClipPtr tappingSound;
    ClipPtr paperSound;        // the list opens or closes
    ClipPtr checkSound;        // a row is ticked
    ClipPtr animSound;         // the intro's pulse ends
    ClipPtr buttonSound;       // the list has flown into its button
    ClipPtr endSound;          // the level is complete
    ClipPtr completeSound;     // TaskComplete
    ClipPtr taskCompleteSound; // TaskCompleted
    engine::Handle<engine::ParticleSystem> buttonPS;
    engine::Handle<engine::ParticleSystem> animPS;
    engine::Handle<engine::ParticleSystem> completePS;
    engine::Handle<engine::ParticleSystem> taskCompletePS;
    engine::Handle<engine::ParticleSystem> levelEndPS;

    // State.
    std::string sceneName; // the active scene's, read on the first frame
    int row = 0;           // the row being ticked: the controller's "num" or "index"
    bool isTaskComplete = false;

    // The controller this list is part of, and how its room differs. Call once, when the controller
    // is made (the steps may capture the controller: the list never outlives it).
    void Bind(engine::Behaviour& owner, ChecklistOptions options);
    const ChecklistOptions& options() const { return options_; }

    // The controller's first frame.
    void Start();

    void StartGame();
    void OpenCheckList();
    void CloseCheckList();
    // A task is done: the row given (Row::Argument), or the row field / row 0 (Row::Own, Row::First).
    void ShowNextIndicator(int index);
    void ShowNextIndicator();
    void CheckTheTask();
    void SetNextTask();
    void LevelComplete();
    // Celebrations at `temp`: completePS with completeSound, taskCompletePS with taskCompleteSound.
    void TaskComplete(engine::GameObject* temp);
    void TaskCompleted(engine::GameObject* temp);

    // The room's activity key, and whether it reads 0 (the guided activity is still to be done).
    std::string ActivityKey() const;
    bool IsGuided() const;
    // True when `index` is a row of the list and its task is done.
    bool IsTaskDone(int index) const;
    // The intro is over (or was skipped): the panel has flown into its button.
    bool introDone() const { return introDone_; }

private:
    engine::Sequence CloseList();
    engine::Sequence OpenCheckListToTick(int index);
    engine::Sequence Next();
    void Pulse(int step);
    void FlownIntoButton();
    void TickSettled();
    void StowPanel();
    void CompleteTheLevel();
    void Freeze();
    void Unfreeze();
    void SetCloseButtonUsable(bool usable);
    void SetButtonUsable(engine::GameObject* object, bool usable);
    void MakeNextButtonUsable();
    void PlacePanelAtRest();
    engine::GameObject* TickMark() const;
    void Celebrate(engine::ParticleSystem* effect, const ClipPtr& sound, engine::GameObject* at);

    engine::Behaviour* owner_ = nullptr;
    ChecklistOptions options_;
    bool introDone_ = false;
    // The list froze the room and has not unfrozen it yet: a second freeze (the list opened for a
    // tick while it is already open) would record the frozen room as the room to come back to.
    bool frozen_ = false;
    // Ticks reported and not yet shown: the close button waits for all of them.
    int ticksPending_ = 0;
};

} // namespace game

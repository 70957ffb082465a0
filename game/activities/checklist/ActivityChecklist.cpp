/*
 * Runs a room's task list from intro to completion as a chain of delays, tweens and sequences on
 * the owning behaviour. In a guided visit StartGame leads through Pulse and CloseList to
 * FlownIntoButton, which sets introDone_; a task reported earlier waits for that flag before the
 * panel opens and its row is ticked. Closing the list after a report starts Next, and SetNextTask
 * then either lets play go on or completes the level. Bind has to come before Start, which uses
 * owner_ unchecked.
 */
#include "game/activities/checklist/ActivityChecklist.h"

#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/input/CameraController.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "game/state/GameManager.h"

#include <array>

namespace game {

namespace {
// The intro's pulse: the panel's scale after each quarter second.
constexpr std::array kPulse{0.7f, 0.8f, 0.7f, 0.8f};
// A ticked mark pops to this scale and settles at the next.
constexpr float kTickPop = 0.35f;
constexpr float kTickRest = 0.3f;
// The panel's scale whenever it is opened.
constexpr glm::vec3 kPanelScale{0.8f, 0.8f, 1.0f};
} // namespace

void ActivityChecklist::Bind(engine::Behaviour& owner, ChecklistOptions options) {
    owner_ = &owner;
    options_ = std::move(options);
}

std::string ActivityChecklist::ActivityKey() const {
    return game::ActivityKey(sceneName);
}

// Reads the store on each call, so the answer turns false as soon as CompleteTheLevel has written
// 1. A list that is not bound counts as not guided.
bool ActivityChecklist::IsGuided() const {
    return owner_ && ActivityKeyValue(owner_->world(), sceneName) == 0;
}

bool ActivityChecklist::IsTaskDone(int index) const {
    return index >= 0 && index < static_cast<int>(checkListTaskComplete.size()) &&
           checkListTaskComplete[static_cast<std::size_t>(index)];
}

// ------------------------------------------------------------ first frame and the intro

void ActivityChecklist::Start() {
    isTaskComplete = false;
    introDone_ = false;
    ticksPending_ = 0;
    if (checkList) {
        checkList->SetActive(true);
    }
    // Set ahead of the firstFrame step, so that the step can already ask IsGuided or ActivityKey,
    // which build the key from this name.
    sceneName = owner_->world().scenes().activeSceneName();
    if (options_.firstFrame) {
        options_.firstFrame();
    }
    if (options_.freezeOnFirstFrame) {
        Freeze();
    }
    // The call goes by name to the owner, which therefore has to offer StartGame as its own
    // operation.
    owner_->Invoke("StartGame", options_.startGameDelay);
}

void ActivityChecklist::StartGame() {
    if (!IsGuided()) {
        SetButtonUsable(checkListButton.get(), true);
        StowPanel();
        CameraController::stop = false;
        MakeNextButtonUsable();
        Unfreeze();
        SetButtonUsable(characterButton.get(), true);
        if (checkListButton) {
            checkListButton->SetActive(false);
        }
        // Free play skips the intro but still has to raise this flag, or a task reported now would
        // wait in OpenCheckListToTick without end.
        introDone_ = true;
        if (options_.freePlayStart) {
            options_.freePlayStart();
        }
        return;
    }
    if (options_.introStart) {
        options_.introStart();
    }
    if (!checkList) {
        return;
    }
    auto& tweens = owner_->world().service<engine::Tweens>();
    engine::Tween arrive = options_.panelByWorldPosition
                               ? tweens.Move(*checkList, glm::vec3{0.0f}, GameManager::gameSpeed)
                               : tweens.MoveLocal(*checkList, glm::vec3{0.0f}, GameManager::gameSpeed);
    // The list is a part of its owner, so this is valid only as long as the owner lives. The
    // callbacks hold a handle to the owner and test it before they touch a member.
    engine::Handle<engine::Behaviour> owner(owner_);
    arrive.OnComplete([owner, this] {
        if (owner) {
            Pulse(0);
        }
    });
}

// Calls itself once for each entry of kPulse: steps 0 to 3 scale the panel to 0.7, 0.8, 0.7 and
// 0.8, and step 4 equals the array's size, so it plays the effect and starts CloseList. A step
// lasts gameSpeed less a quarter second, 0.25 seconds at a gameSpeed of 0.5, so gameSpeed has to
// stay above 0.25.
void ActivityChecklist::Pulse(int step) {
    if (!checkList) {
        return;
    }
    if (step == static_cast<int>(kPulse.size())) {
        PlaySoundEffect(animSound);
        if (animPS) {
            animPS->transform().setPosition(checkList->transform().position());
            animPS->Play();
        }
        owner_->StartSequence(CloseList());
        return;
    }
    engine::Handle<engine::Behaviour> owner(owner_);
    owner_->world()
        .service<engine::Tweens>()
        .Scale(*checkList, kPulse[static_cast<std::size_t>(step)], GameManager::gameSpeed - 0.25f)
        .OnComplete([owner, this, step] {
            if (owner) {
                Pulse(step + 1);
            }
        });
}

engine::Sequence ActivityChecklist::CloseList() {
    co_await engine::Wait{1.0f};
    if (!checkList || !checkListButton) {
        co_return;
    }
    auto& tweens = owner_->world().service<engine::Tweens>();
    // Shrinking and flying start together and last equally long, so the end of the move alone can
    // stand for the end of both.
    tweens.Scale(*checkList, 0.0f, GameManager::gameSpeed);
    engine::Handle<engine::Behaviour> owner(owner_);
    tweens.Move(*checkList, checkListButton->transform().position(), GameManager::gameSpeed)
        .OnComplete([owner, this] {
            if (owner) {
                FlownIntoButton();
            }
        });
}

void ActivityChecklist::FlownIntoButton() {
    if (buttonPS) {
        buttonPS->Play();
    }
    PlaySoundEffect(buttonSound);
    SetButtonUsable(checkListButton.get(), true);
    // The panel is at the button with scale 0 by now. StowPanel gives it back its place and size
    // before hiding it, which is why OpenCheckList only needs to activate it.
    StowPanel();
    Unfreeze();
    introDone_ = true;
    if (options_.introEnd) {
        options_.introEnd();
    }
}

void ActivityChecklist::PlacePanelAtRest() {
    if (!checkList) {
        return;
    }
    // The same choice of world or local position as in StartGame, so the panel rests where the
    // intro's arrival ends.
    if (options_.panelByWorldPosition) {
        checkList->transform().setPosition(glm::vec3{0.0f});
    } else {
        checkList->transform().setLocalPosition(glm::vec3{0.0f});
    }
    checkList->transform().setLocalScale(kPanelScale);
}

void ActivityChecklist::StowPanel() {
    PlacePanelAtRest();
    if (!checkList) {
        return;
    }
    checkList->SetActive(false);
    if (checkList->childCount() > 0) {
        checkList->child(0)->SetActive(true);
    }
}

// ------------------------------------------------------------ opening and closing

void ActivityChecklist::OpenCheckList() {
    if (checkList) {
        checkList->SetActive(true);
    }
    if (options_.setsDiaryOpen) {
        GameManager::diaryOpen = true;
    }
    Freeze();
    PlaySoundEffect(paperSound);
}

void ActivityChecklist::CloseCheckList() {
    if (checkList) {
        checkList->SetActive(false);
    }
    Unfreeze();
    PlaySoundEffect(paperSound);
    if (options_.setsDiaryOpen) {
        GameManager::diaryOpen = false;
    }
    // The flag is cleared before the sequence starts, so closing the list again without a new
    // report does not run Next a second time.
    if (isTaskComplete) {
        isTaskComplete = false;
        owner_->StartSequence(Next());
    }
}

// ------------------------------------------------------------ ticking

void ActivityChecklist::ShowNextIndicator(int index) {
    if (index < 0 || index >= static_cast<int>(checkListTaskComplete.size()) ||
        index >= static_cast<int>(checkListTask.size())) {
        return; // not a row of this list: nothing changes
    }
    // The flag is set at the report, not when the mark is drawn, so IsTaskDone answers true during
    // the delay and callers that ask first do not report the task twice.
    checkListTaskComplete[static_cast<std::size_t>(index)] = true;
    row = index;
    SetCloseButtonUsable(false);
    // Two quick reports bring the count to 2; the first settled tick lowers it to 1 and the close
    // button stays off, the second lowers it to 0 and gives the button back.
    ++ticksPending_;
    isTaskComplete = true;
    // Raised at once, ahead of tickDelay and any wait for the intro; CloseCheckList lowers it.
    if (options_.setsDiaryOpen) {
        GameManager::diaryOpen = true;
    }
    owner_->StartSequence(OpenCheckListToTick(index));
}

void ActivityChecklist::ShowNextIndicator() {
    ShowNextIndicator(options_.row == ChecklistOptions::Row::First ? 0 : row);
}

engine::Sequence ActivityChecklist::OpenCheckListToTick(int index) {
    co_await engine::Wait{options_.tickDelay};
    // A task reported before the intro is over (a room restored with a task already done) is ticked
    // once the panel has flown into its button, not on top of the intro.
    if (!introDone_) {
        co_await engine::WaitUntil{[this] {
            return introDone_;
        }};
    }
    OpenCheckList();
    // Gives the opened panel a moment on screen before the mark starts to grow.
    co_await engine::Wait{GameManager::gameSpeed};
    // Each tick marks the row it was reported for: a second report meanwhile has moved the row field
    // on (two tasks done within a second would otherwise tick the second row twice).
    if (options_.row != ChecklistOptions::Row::First) {
        row = index;
    }
    CheckTheTask();
}

// Null when the row is out of range, its handle is empty or it has no child; CheckTheTask then
// goes on without a mark.
engine::GameObject* ActivityChecklist::TickMark() const {
    const int index = options_.row == ChecklistOptions::Row::First ? 0 : row;
    if (index < 0 || index >= static_cast<int>(checkListTask.size())) {
        return nullptr;
    }
    engine::GameObject* task = checkListTask[static_cast<std::size_t>(index)].get();
    return task && task->childCount() > 0 ? task->child(0) : nullptr;
}

void ActivityChecklist::TickSettled() {
    // The list may be closed once every reported tick has been shown.
    ticksPending_ = ticksPending_ > 0 ? ticksPending_ - 1 : 0;
    if (ticksPending_ == 0) {
        SetCloseButtonUsable(true);
    }
}

void ActivityChecklist::CheckTheTask() {
    PlaySoundEffect(checkSound);
    engine::GameObject* mark = TickMark();
    if (!mark) {
        // A row without a mark still has to be counted off, or the close button would stay
        // unusable.
        TickSettled();
        return;
    }
    engine::Handle<engine::Behaviour> owner(owner_);
    // The mark is held by handle because the first tween's end comes later, when the row may be
    // gone.
    engine::Handle<engine::GameObject> held(mark);
    owner_->world()
        .service<engine::Tweens>()
        .Scale(*mark, kTickPop, GameManager::gameSpeed)
        .OnComplete([owner, held, this] {
            if (!owner || !held) {
                return;
            }
            owner_->world()
                .service<engine::Tweens>()
                .Scale(*held, kTickRest, GameManager::gameSpeed)
                .OnComplete([owner, this] {
                    if (!owner) {
                        return;
                    }
                    // Both lists lose their first entry together, so flags and rows stay aligned:
                    // rows A, B, C with flags true, false, false become B, C with false, false,
                    // and row 0 is the next task. This waits until the mark has settled, because
                    // TickMark looks at row 0 until then.
                    if (options_.row == ChecklistOptions::Row::First && !checkListTask.empty()) {
                        // A queue: the next report ticks the next row. The ticked row stays drawn.
                        checkListTask.erase(checkListTask.begin());
                        if (!checkListTaskComplete.empty()) {
                            checkListTaskComplete.erase(checkListTaskComplete.begin());
                        }
                    }
                    TickSettled();
                });
        });
}

// The room's next step returns how many more seconds it needs: with a nextDelay of 1 and a
// returned 2.5, SetNextTask runs after 3.5 seconds. Zero or less adds no wait.
engine::Sequence ActivityChecklist::Next() {
    co_await engine::Wait{options_.nextDelay};
    if (options_.next) {
        if (const float more = options_.next(); more > 0.0f) {
            co_await engine::Wait{more};
        }
    }
    SetNextTask();
}

// A queue is finished when no row is left, since ticked rows are erased. The other kinds keep
// their rows and are finished when each flag is true, in whatever order the tasks were done.
void ActivityChecklist::SetNextTask() {
    if (options_.row == ChecklistOptions::Row::First) {
        if (!checkListTask.empty()) {
            CameraController::stop = false;
            if (options_.playOn) {
                options_.playOn();
            }
        } else {
            CompleteTheLevel();
        }
        return;
    }
    // Without this return an empty list would pass through the loop below and complete the level.
    if (checkListTaskComplete.empty()) {
        return;
    }
    for (const bool done : checkListTaskComplete) {
        if (!done) {
            CameraController::stop = false;
            if (options_.playOn) {
                options_.playOn();
            }
            return;
        }
    }
    CompleteTheLevel();
}

// ------------------------------------------------------------ completion and celebrations

void ActivityChecklist::CompleteTheLevel() {
    engine::Prefs& prefs = owner_->world().service<engine::Prefs>();
    // Stored before the completing and completed steps run, so IsGuided already reads false inside
    // them.
    prefs.SetInt(ActivityKey(), 1);
    SetButtonUsable(characterButton.get(), true);
    MakeNextButtonUsable();
    Unfreeze();
    if (checkListButton) {
        checkListButton->SetActive(false);
    }
    // This key carries no scene name, so it is the same one for each room that uses the checklist.
    prefs.SetInt("LevelComplete", 1);
    if (options_.completing) {
        options_.completing();
    }
    LevelComplete();
    if (options_.completed) {
        options_.completed();
    }
}

void ActivityChecklist::LevelComplete() {
    PlaySoundEffect(endSound);
    if (levelEndPS) {
        levelEndPS->Play();
    }
    SoundManager* sounds = SoundManager::instance.get();
    // The list is tested first because a random pick needs at least one entry to choose from.
    if (sounds && !sounds->arrayOfCheerUps.empty()) {
        const int pick = owner_->world().RandomRange(0, static_cast<int>(sounds->arrayOfCheerUps.size()));
        sounds->PlayEffect(sounds->arrayOfCheerUps[static_cast<std::size_t>(pick)]);
    }
}

void ActivityChecklist::TaskComplete(engine::GameObject* temp) {
    Celebrate(completePS.get(), completeSound, temp);
}

void ActivityChecklist::TaskCompleted(engine::GameObject* temp) {
    Celebrate(taskCompletePS.get(), taskCompleteSound, temp);
}

// The effect needs both itself and a place to play at; the sound plays even when either is null.
void ActivityChecklist::Celebrate(engine::ParticleSystem* effect, const ClipPtr& sound,
                                  engine::GameObject* at) {
    if (effect && at) {
        effect->transform().setPosition(at->transform().position());
        effect->Play();
    }
    PlaySoundEffect(sound);
}

// ------------------------------------------------------------ the room and the buttons

void ActivityChecklist::Freeze() {
    if (frozen_) {
        return;
    }
    if (auto* freezer = owner_->GetComponent<EnableDisableItems>()) {
        freezer->DisableInteractiveItems();
        // Set only when the owner has an EnableDisableItems, so Unfreeze enables the items again
        // only after they were really disabled. StartGame and CompleteTheLevel can therefore call
        // Unfreeze without knowing whether the room is frozen.
        frozen_ = true;
    }
}

void ActivityChecklist::Unfreeze() {
    if (!frozen_) {
        return;
    }
    frozen_ = false;
    if (auto* freezer = owner_->GetComponent<EnableDisableItems>()) {
        freezer->EnableInteractiveItems();
    }
}

// Takes null, and an object without a Button, by doing nothing, so callers pass their handles on
// untested.
void ActivityChecklist::SetButtonUsable(engine::GameObject* object, bool usable) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) {
        button->interactable = usable;
    }
}

void ActivityChecklist::SetCloseButtonUsable(bool usable) {
    if (checkList && checkList->childCount() > 0) {
        SetButtonUsable(checkList->child(0), usable);
    }
}

void ActivityChecklist::MakeNextButtonUsable() {
    if (!nextButton) {
        return;
    }
    SetButtonUsable(nextButton.get(), true);
    // White leaves the picture untinted, so the button also looks usable.
    if (auto* image = nextButton->GetComponent<engine::Image>()) {
        image->color = engine::Color::White();
    }
}

} // namespace game

/*
 * Holds back an action until a multiplication is answered. A request finds or makes the gate and
 * opens it, which stores the action, saves and stops the game's state, and shows either a task or
 * the running lock. The pad then edits the typed digits, and confirming them closes the gate and
 * runs the action, asks another task or starts the lock. Update answers the back key and moves the
 * display on when the lock runs out. Each way of closing goes through Close, so the saved state is
 * put back exactly once per opening.
 */
#include "game/ui/GrownUpGate.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/driver/ComponentState.h"
#include "engine/platform/Log.h"
#include "engine/scene/PrefabLibrary.h"
#include "game/input/CameraController.h"
#include "game/state/GameManager.h"
#include "game/state/WayOut.h"

#include <cmath>
#include <utility>

namespace game {

engine::Handle<GrownUpGate> GrownUpGate::instance;

namespace {

// From 3 to 9 there are 7 values, which give 7 * 8 / 2 = 28 pairs.
constexpr int kValues = GrownUpGate::kLargestNumber - GrownUpGate::kSmallestNumber + 1;
constexpr int kTasks = kValues * (kValues + 1) / 2; // unordered pairs, squares included

constexpr const char* kAskMessage = "Type the answer, then the green key.";
constexpr const char* kWrongMessage = "That is not it. Here is a new one.";
constexpr const char* kEmptyMessage = "Type the answer first.";

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (text && text->text != value) {
        text->text = std::move(value);
    }
}

} // namespace

bool GrownUpGate::RunAfterGate(engine::World& world, std::function<void()> action) {
    GrownUpGate* gate = instance.get();
    if (!gate) {
        if (engine::GameObject* made = world.service<engine::PrefabLibrary>().Instantiate(kPrefab)) {
            gate = made->GetComponent<GrownUpGate>();
            // A prefab without the component is destroyed again, so the failed attempt leaves no
            // stray object in the scene.
            if (!gate) {
                world.Destroy(*made);
            }
        }
    }
    if (!gate || !gate->isActiveAndEnabled()) {
        engine::Log::Error("GrownUpGate::RunAfterGate(): no gate can be shown in this scene; nothing runs");
        return false;
    }
    return gate->Open(std::move(action));
}

// Example: 7 and 4 become low 1 and high 4, so the index is 1 * 7 - 0 + 3 = 10. The last pair, 9
// and 9, gives 6 * 7 - 15 + 0 = 27. NewTask walks the same rows backwards, so the two must keep
// the same order.
int GrownUpGate::TaskIndex(int first, int second) {
    int low = std::min(first, second) - kSmallestNumber;
    int high = std::max(first, second) - kSmallestNumber;
    // Rows of the triangle low <= high: row r holds kValues - r pairs.
    return low * kValues - low * (low - 1) / 2 + (high - low);
}

const char* GrownUpGate::NumberWord(int number) {
    static constexpr const char* kWords[] = {"zero", "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "nine"};
    return number >= 0 && number <= 9 ? kWords[number] : "";
}

void GrownUpGate::Awake() {
    instance = this;
}

// The lock must run on real time, because the open gate itself holds the game's time scale at
// zero.
double GrownUpGate::Now() const {
    return world().time().realtimeSinceStartup();
}

bool GrownUpGate::IsLocked() const {
    return lockedUntil > Now();
}

double GrownUpGate::LockSecondsLeft() const {
    return IsLocked() ? lockedUntil - Now() : 0.0;
}

bool GrownUpGate::Open(std::function<void()> action) {
    // A second opening would also save the already stopped state over the real one, and closing
    // would then leave the game stopped.
    if (open_) {
        engine::Log::Warning("GrownUpGate::Open(): the gate is open already; the new request is dropped");
        return false;
    }
    action_ = std::move(action);
    open_ = true;
    if (keySource) {
        // The keys follow the sound switch, like every sound but the music.
        keySource->volume = GameManager::soundState ? 1.0f : 0.0f;
    }
    StopTheGame();
    typed.clear();
    ShowTyped();
    ShowMessage(kAskMessage);
    // This remembers which panel is on show, apart from the lock itself, so that Update can notice
    // the moment the lock ends. No task is drawn while locked; Update draws it then.
    showingLock_ = IsLocked();
    if (!showingLock_) {
        NewTask();
    }
    ShowLockOrTask();
    Show(popUp, true);
    return true;
}

void GrownUpGate::Close() {
    // OnDisable comes here for a gate that is not open too. Without this check it would write
    // default or outdated saved values over the current time scale and pause flags.
    if (!open_) {
        return;
    }
    open_ = false;
    action_ = nullptr;
    Show(popUp, false);
    RestoreTheGame();
}

void GrownUpGate::OnDisable() {
    // Leaving the scene with the gate open must not leave the next scene stopped.
    Close();
}

// Each value is read before it is overwritten, since RestoreTheGame puts back what was found and
// not fixed defaults. A pause that another pop-up had set therefore survives the gate.
void GrownUpGate::StopTheGame() {
    engine::Time& time = world().time();
    stopped_.timeScale = time.timeScale();
    time.setTimeScale(0.0f);
    stopped_.gamePaused = GameManager::gamePaused;
    GameManager::gamePaused = true;
    stopped_.cameraStop = CameraController::stop;
    CameraController::stop = true;
    // A room another pop-up froze stays frozen, and is left to that pop-up to thaw.
    stopped_.room.Freeze(world());
}

void GrownUpGate::RestoreTheGame() {
    stopped_.room.Thaw();
    CameraController::stop = stopped_.cameraStop;
    GameManager::gamePaused = stopped_.gamePaused;
    world().time().setTimeScale(stopped_.timeScale);
}

void GrownUpGate::NewTask() {
    // Any pair but the last one asked, each as likely: draw from the others and skip over it.
    const bool skip = lastTask >= 0 && lastTask < kTasks;
    // With 10 asked last, the draw is from 0 to 26 and results from 10 up move one higher, so 10
    // cannot come up and the other 27 are equally likely. A last task outside the range means none
    // was asked, and all 28 take part.
    int index = world().RandomRange(0, skip ? kTasks - 1 : kTasks);
    if (skip && index >= lastTask) {
        ++index;
    }
    lastTask = index;
    int low = kSmallestNumber;
    int rest = index;
    // Turns the index back into a pair by taking off whole rows, which shrink by one each time.
    // Index 10 loses the first row of 7, leaving low 4 and rest 3, and 3 is less than the next
    // row's 6, so the pair is 4 and 7.
    for (int row = kValues; rest >= row; --row) {
        rest -= row;
        ++low;
    }
    const int high = low + rest;
    const bool lowFirst = world().RandomRange(0, 2) == 0;
    firstNumber = lowFirst ? low : high;
    secondNumber = lowFirst ? high : low;
    SetText(taskText, std::to_string(firstNumber) + " \xC3\x97 " + std::to_string(secondNumber) + " =");
    SetText(taskWords, std::string(NumberWord(firstNumber)) + " times " + NumberWord(secondNumber));
}

void GrownUpGate::ShowLockOrTask() {
    Show(taskPanel, !showingLock_);
    Show(numberPad, !showingLock_);
    Show(lockPanel, showingLock_);
    // No countdown shows -1, so ShowCountdown is sure to write its text afresh for this lock.
    shownSeconds_ = -1;
    if (showingLock_) {
        ShowCountdown();
    }
}

void GrownUpGate::ShowCountdown() {
    // Rounding up makes 59.2 s read as 60 and keeps the last part of a second at 1 instead of 0.
    // The text is rewritten only when the whole number changes.
    const int seconds = static_cast<int>(std::ceil(LockSecondsLeft()));
    if (seconds == shownSeconds_) {
        return;
    }
    shownSeconds_ = seconds;
    SetText(countdownText, "Try again in " + std::to_string(seconds) + " s");
}

void GrownUpGate::ShowTyped() {
    SetText(answerText, typed);
}

void GrownUpGate::ShowMessage(const char* message) {
    if (messageText && messageText->text != message) {
        messageText->text = message;
    }
}

void GrownUpGate::PlayKeySound() {
    if (keySource && keySound) {
        keySource->PlayOneShot(keySound);
    }
}

void GrownUpGate::Update() {
    if (!open_) {
        return;
    }
    engine::Input& input = world().input();
    if (input.backKeyDown()) {
        input.ConsumeBackKey(); // nothing behind the gate answers the key that closed it
        CloseButtonPressed();
        return;
    }
    if (showingLock_ && !IsLocked()) {
        showingLock_ = false;
        typed.clear();
        ShowTyped();
        ShowMessage(kAskMessage);
        NewTask();
        ShowLockOrTask();
    } else if (showingLock_) {
        ShowCountdown();
    }
}

void GrownUpGate::TypeDigit(int digit) {
    if (!open_ || showingLock_ || digit < 0 || digit > 9) {
        return;
    }
    PlayKeySound();
    // A digit beyond the limit still clicks but is not added. Two digits are enough for the
    // largest product.
    if (static_cast<int>(typed.size()) < kMaxDigits) {
        typed += static_cast<char>('0' + digit);
        ShowTyped();
        ShowMessage(kAskMessage);
    }
}

void GrownUpGate::DeleteDigit() {
    if (!open_ || showingLock_) {
        return;
    }
    PlayKeySound();
    if (!typed.empty()) {
        typed.pop_back();
        ShowTyped();
    }
}

void GrownUpGate::ConfirmAnswer() {
    if (!open_ || showingLock_) {
        return;
    }
    PlayKeySound();
    if (typed.empty()) {
        ShowMessage(kEmptyMessage);
        return;
    }
    // TypeDigit lets in only digits and at most two of them, and the empty case has returned
    // above, so the conversion cannot fail or overflow. A leading zero is accepted: 09 counts as
    // 9.
    if (std::stoi(typed) == answer()) {
        wrongAnswers = 0;
        // Close clears action_, so the action is moved out first. Running it after Close lets it
        // see the restored game, and lets it open the gate again.
        std::function<void()> action = std::move(action_);
        Close();
        engine::Log::Info("GrownUpGate::ConfirmAnswer(): right answer");
        if (action) {
            action();
        }
        return;
    }
    typed.clear();
    ShowTyped();
    ++wrongAnswers;
    // With the default of 3, the third wrong answer sets the count back to 0 and the lock's end to
    // now plus 60 s, so a full set of tries is ready afterwards.
    if (wrongAnswers >= wrongAnswersToLock) {
        wrongAnswers = 0;
        lockedUntil = Now() + lockSeconds;
        showingLock_ = true;
        engine::Log::Info("GrownUpGate::ConfirmAnswer(): locked for " +
                          std::to_string(std::lround(lockSeconds)) + " s after " +
                          std::to_string(wrongAnswersToLock) + " wrong answers");
        ShowLockOrTask();
        return;
    }
    ShowMessage(kWrongMessage);
    // A new pair after each wrong answer keeps the player from trying number after number on the
    // same product.
    NewTask();
}

void GrownUpGate::CloseButtonPressed() {
    if (open_) {
        PlayKeySound();
    }
    Close();
}

namespace {
// Every way out of the game asks this gate.
const bool installed = (WayOut::InstallGate(&GrownUpGate::RunAfterGate), true);

// What the driver's dump shows of the gate, so scripts can read the task and type its answer.
const bool dumped =
    engine::RegisterComponentState<GrownUpGate>([](const GrownUpGate& g, nlohmann::json& state) {
        state["isOpen"] = g.isOpen();
        state["isLocked"] = g.IsLocked();
        state["lockSecondsLeft"] = g.LockSecondsLeft();
        state["firstNumber"] = g.firstNumber;
        state["secondNumber"] = g.secondNumber;
        state["answer"] = g.answer();
        state["typed"] = g.typed;
        state["wrongAnswers"] = GrownUpGate::wrongAnswers;
    });

const bool registered = engine::RegisterType<GrownUpGate, engine::Behaviour>("GrownUpGate", [](auto& t) {
    t.field("popUp", &GrownUpGate::popUp);
    t.field("taskPanel", &GrownUpGate::taskPanel);
    t.field("numberPad", &GrownUpGate::numberPad);
    t.field("lockPanel", &GrownUpGate::lockPanel);
    t.field("taskText", &GrownUpGate::taskText);
    t.field("taskWords", &GrownUpGate::taskWords);
    t.field("answerText", &GrownUpGate::answerText);
    t.field("messageText", &GrownUpGate::messageText);
    t.field("countdownText", &GrownUpGate::countdownText);
    t.field("keySource", &GrownUpGate::keySource);
    t.field("keySound", &GrownUpGate::keySound);
    t.field("wrongAnswersToLock", &GrownUpGate::wrongAnswersToLock);
    t.field("lockSeconds", &GrownUpGate::lockSeconds);
    t.op("TypeDigit", &GrownUpGate::TypeDigit);
    t.op("DeleteDigit", &GrownUpGate::DeleteDigit);
    t.op("ConfirmAnswer", &GrownUpGate::ConfirmAnswer);
    t.op("CloseButtonPressed", &GrownUpGate::CloseButtonPressed);
});
} // namespace

} // namespace game

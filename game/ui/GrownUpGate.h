#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/state/SharedState.h"
#include "game/ui/RoomFreeze.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace game {

// The grown-up gate: the one door to everything outside the game (a store page, a web page, an
// advertiser) and to the grown-ups' settings. It asks a product of two numbers from 3 to 9, written
// in digits and in words, to be typed on its number pad and confirmed: nothing a pre-reader can hit
// by tapping, and no choices to guess from. Every opening asks a new product, never the one asked
// just before. Three wrong answers lock the gate for 60 s of real time, shown counting down; the
// lock and the count of wrong answers last for the run, whichever scene's gate was used, so closing
// and opening the gate again does not clear them. The close button and the back key close it and
// nothing runs.
//
// While it is open, game time stands still, the room's items cannot be touched (the room's freezer,
// the EnableDisableItems on the main camera) and the camera cannot scroll; closing it puts all three
// back as they were, also when another pop-up had stopped them first. Its pop-up covers the screen,
// so no touch reaches what lies under it.
//
// Callers do not open it themselves: they hand the action to WayOut (game/state/WayOut.h), which
// hands it to RunAfterGate (see game/ui/README.md).
class GrownUpGate : public engine::Behaviour {
public:
    // The prefab RunAfterGate makes a gate from when the scene has none.
    static constexpr const char* kPrefab = "GrownUpGate";
    static constexpr int kSmallestNumber = 3;
    static constexpr int kLargestNumber = 9;
    static constexpr int kMaxDigits = 2; // 9 x 9 = 81

    // The gate of the current scene; set when it is created.
    static engine::Handle<GrownUpGate> instance;

    // WayOut's gate: runs `action` once, after a grown-up passed the scene's gate; a closed or failed
    // gate runs nothing. The gate is made from its prefab the first time a scene asks for it. The
    // action runs after the gate has closed and put time, the room and the camera back, so what it
    // changes stays changed. Returns false, and nothing will run, when no gate can be shown: one is
    // open already, or the prefab cannot be made.
    static bool RunAfterGate(engine::World& world, std::function<void()> action);

    // Settings. The pop-up (hidden while closed) holds the task panel and the number pad, hidden
    // while the gate is locked, and the lock panel, shown only then.
    engine::Handle<engine::GameObject> popUp;
    engine::Handle<engine::GameObject> taskPanel;
    engine::Handle<engine::GameObject> numberPad;
    engine::Handle<engine::GameObject> lockPanel;
    engine::Handle<engine::Text> taskText;      // "7 × 4 ="
    engine::Handle<engine::Text> taskWords;     // "seven times four"
    engine::Handle<engine::Text> answerText;    // the digits typed so far
    engine::Handle<engine::Text> messageText;   // what to do, or that the last answer was wrong
    engine::Handle<engine::Text> countdownText; // the seconds left while locked
    engine::Handle<engine::AudioSource> keySource;
    std::shared_ptr<const engine::AudioClip> keySound; // every key, the confirm key and the close button
    int wrongAnswersToLock = 3;
    float lockSeconds = 60.0f; // of real time

    // Shared by the gates of every scene for as long as the game runs; SharedState says what each is.
    static inline int& wrongAnswers = sharedState.gateWrongAnswers;
    static inline double& lockedUntil = sharedState.gateLockedUntil;
    static inline int& lastTask = sharedState.gateLastTask;

    // The task on show (0 while locked before any task was drawn).
    int firstNumber = 0;
    int secondNumber = 0;
    std::string typed;

    // Shows the gate with a new task, stops game time, the room and the camera, and keeps `action`
    // for a right answer. False (and `action` is dropped) when the gate is open already.
    bool Open(std::function<void()> action);
    // Bound to the pad: digit keys (0 to 9), the delete key and the confirm key.
    void TypeDigit(int digit);
    void DeleteDigit();
    void ConfirmAnswer();
    // Bound to the close button; the back key does the same. Nothing runs.
    void CloseButtonPressed();

    bool isOpen() const { return open_; }
    bool IsLocked() const;
    // Real seconds until the lock ends; 0 when not locked.
    double LockSecondsLeft() const;
    int answer() const { return firstNumber * secondNumber; }

    // 0 to 27: which unordered pair of numbers from 3 to 9 a task asks (4 × 7 and 7 × 4 are one).
    static int TaskIndex(int first, int second);
    static const char* NumberWord(int number);

    void Awake() override;
    void Update() override;

protected:
    void OnDisable() override;

private:
    // What the gate stopped when it opened, to put back when it closes.
    struct Stopped {
        float timeScale = 1.0f;
        bool gamePaused = false;
        bool cameraStop = false;
        RoomFreeze room; // holds the room only when the gate froze it itself
    };

    void Close();
    void StopTheGame();
    void RestoreTheGame();
    void NewTask();
    void ShowLockOrTask();
    void ShowCountdown();
    void ShowTyped();
    void ShowMessage(const char* message);
    void PlayKeySound();
    double Now() const;

    std::function<void()> action_;
    bool open_ = false;
    bool showingLock_ = false;
    int shownSeconds_ = -1;
    Stopped stopped_;
};

} // namespace game

/*
 * These tests drive a multiplication question that stands between the player and an action: the
 * action handed to WayOut::AfterGrownUpGate runs once the right product is typed and confirmed.
 * The fixture opens the gate through WayOut, types through the gate's own methods and looks up its
 * panels by path. Because an open gate holds time, the room and the camera, the tests also check
 * that these come back when it closes, passes or is destroyed. The gate instance and the count of
 * wrong answers are static, so they outlive a single opening.
 */
#include "game/ui/GrownUpGate.h"

#include "engine/core/Prefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "game/state/GameManager.h"
#include "game/state/WayOut.h"
#include "support/RoomFixture.h"

#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Remembers whether the back key reached it; made after the gate, so it runs after the gate's Update.
class BackKeyWatcher : public engine::Behaviour {
public:
    bool sawBackKey = false;
    // The flag is sticky: a key that is down for one frame can still be checked after that frame
    // has ended.
    void Update() override { sawBackKey = sawBackKey || world().input().backKeyDown(); }
};

// A room with a cup to drag, a lamp to tap and the room's freezer on the main camera; the gate is the
// game's own prefab, made by the first request through WayOut.
class GrownUpGateTest : public RoomFixture {
protected:
    // The cup goes into the freezer's drag list and the lamp into its tap list, which is why the
    // tests check isAllowToDrag on one and the collider on the other.
    GrownUpGateTest() {
        cup = &MakeItem("Cup", {-2.0f, 0.0f});
        lamp = &MakeObject("Lamp", {4.0f, 2.0f});
        // LampOn reads this collider without a null check, so the lamp must have one.
        AddBox(*lamp, {1.0f, 1.0f});
        freezer = &cameraObject->AddComponent<EnableDisableItems>();
        freezer->dragObject = {&cup->gameObject()};
        freezer->tapObject = {lamp};
        Begin();
    }
    // The action adds one to runs, so runs counts passes over the whole test. The request is
    // expected to be accepted, so an open gate must be closed or passed before the next call.
    GrownUpGate& OpenGate() {
        EXPECT_TRUE(WayOut::AfterGrownUpGate(world, [this] { ++runs; }));
        GrownUpGate* gate = GrownUpGate::instance.get();
        EXPECT_NE(gate, nullptr);
        return *gate;
    }

    // Types the decimal digits from the left and confirms: 56 becomes TypeDigit(5), TypeDigit(6),
    // ConfirmAnswer. The value must not be negative, since a minus sign would be typed as a digit
    // of -3.
    static void Answer(GrownUpGate& gate, int value) {
        for (const char digit : std::to_string(value)) {
            gate.TypeDigit(digit - '0');
        }
        gate.ConfirmAnswer();
    }
    // The answer is read afresh on each call, so one more than it is wrong even after the task has
    // changed.
    static void AnswerWrongly(GrownUpGate& gate) { Answer(gate, gate.answer() + 1); }
    // Reduces the two numbers to one int, so that tasks can be compared and collected in a set.
    static int Task(const GrownUpGate& gate) {
        return GrownUpGate::TaskIndex(gate.firstNumber, gate.secondNumber);
    }

    // An empty path means the pop-up itself, any other is looked up below its Panel: "NumberPad"
    // becomes "/GrownUpGate/PopUp/Panel/NumberPad". Inactive objects are found too.
    engine::GameObject* Find(const std::string& path) const {
        return world.FindIncludingInactive(path.empty() ? std::string("/GrownUpGate/PopUp")
                                                        : "/GrownUpGate/PopUp/Panel/" + path);
    }
    bool Shown(const std::string& path) const { return Find(path) && Find(path)->activeInHierarchy(); }
    bool LampOn() const { return lamp->GetComponent<engine::Collider2D>()->enabled(); }

    Interactable* cup = nullptr;
    engine::GameObject* lamp = nullptr;
    EnableDisableItems* freezer = nullptr;
    int runs = 0;
};

TEST_F(GrownUpGateTest, AWrongAnswerRunsNothingCountsAndAsksANewTask) {
    GrownUpGate& gate = OpenGate();
    // Must be read before the wrong answer, which replaces the task.
    const int task = Task(gate);
    AnswerWrongly(gate);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(GrownUpGate::wrongAnswers, 1);
    EXPECT_TRUE(gate.isOpen());
    EXPECT_TRUE(gate.typed.empty());
    EXPECT_NE(Task(gate), task);
    // Confirming nothing typed is not an answer.
    gate.ConfirmAnswer();
    EXPECT_EQ(GrownUpGate::wrongAnswers, 1);
}

TEST_F(GrownUpGateTest, ARightAnswerRunsTheActionOnceAndClosesTheGate) {
    GrownUpGate& gate = OpenGate();
    // Raises the count to 1 first, so the zero expected below shows that passing clears it.
    AnswerWrongly(gate);
    Answer(gate, gate.answer());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(gate.isOpen());
    EXPECT_FALSE(Shown(""));
    EXPECT_EQ(GrownUpGate::wrongAnswers, 0);
    // The keys of a closed gate do nothing.
    Answer(gate, gate.answer());
    // A second run put off to the next frame would show up in runs here.
    Frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(GrownUpGateTest, ClosingTheGateDoesNotForgetWrongAnswers) {
    GrownUpGate& gate = OpenGate();
    AnswerWrongly(gate);
    AnswerWrongly(gate);
    gate.CloseButtonPressed();
    // The first reference is used again after this, which relies on closing to hide the gate and
    // keep the object.
    OpenGate();
    // Two wrong answers came before the closing, one short of the lock; the next one makes three.
    EXPECT_FALSE(gate.IsLocked());
    AnswerWrongly(gate);
    EXPECT_TRUE(gate.IsLocked());
}

TEST_F(GrownUpGateTest, TheThirdWrongAnswerLocksTheGateForSixtySecondsOfRealTime) {
    GrownUpGate& gate = OpenGate();
    for (int i = 0; i < 3; ++i) {
        AnswerWrongly(gate);
    }
    EXPECT_TRUE(gate.IsLocked());
    EXPECT_FALSE(Shown("NumberPad"));
    EXPECT_FALSE(Shown("TaskPanel"));
    EXPECT_TRUE(Shown("LockPanel"));
    EXPECT_EQ(gate.countdownText->text, "Try again in 60 s");
    // Even the right answer counts for nothing while the lock holds.
    Answer(gate, gate.answer());
    EXPECT_EQ(runs, 0);

    const double gameTime = world.time().time();
    // This leaves 0.5 s of the 60, and the text must say 1 s: the seconds left are rounded up, so
    // it does not show 0 while still locked.
    Run(59.5f);
    EXPECT_TRUE(gate.IsLocked());
    EXPECT_EQ(gate.countdownText->text, "Try again in 1 s");
    // Game time stood still all along: a lock counted on it would never end.
    EXPECT_EQ(world.time().time(), gameTime);

    // Closing and opening the gate again does not clear the lock.
    gate.CloseButtonPressed();
    ASSERT_TRUE(WayOut::AfterGrownUpGate(world, [this] { ++runs; }));
    EXPECT_TRUE(gate.IsLocked());
    EXPECT_TRUE(Shown("LockPanel"));

    // Brings the wait to 59.5 + 0.6 = 60.1 s, just past the end of the lock.
    Run(0.6f);
    EXPECT_FALSE(gate.IsLocked());
    EXPECT_TRUE(Shown("NumberPad"));
    EXPECT_FALSE(Shown("LockPanel"));
    EXPECT_GE(gate.firstNumber, GrownUpGate::kSmallestNumber);
    Answer(gate, gate.answer());
    // Two requests were made, but closing dropped the first action, so the count is 1 and not 2.
    EXPECT_EQ(runs, 1);
    // The lock lives in memory only: a new launch starts unlocked.
    EXPECT_TRUE(world.service<engine::Prefs>().Entries().empty());
}

TEST_F(GrownUpGateTest, TheCloseButtonAndTheBackKeyCloseTheGateAndRunNothing) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        GrownUpGate& gate = OpenGate();
        auto& watcher = MakeObject("Watcher", {0.0f, 0.0f}).AddComponent<BackKeyWatcher>();
        // The whole right answer is typed but not confirmed, so the ConfirmAnswer after the
        // closing would run the action if a closed gate still listened.
        for (const char digit : std::to_string(gate.answer())) {
            gate.TypeDigit(digit - '0');
        }
        if (backKey) {
            world.input().Push({engine::InputEvent::Kind::BackKey, 0, {}, false});
            Frame();
        } else {
            gate.CloseButtonPressed();
        }
        EXPECT_FALSE(gate.isOpen());
        EXPECT_FALSE(Shown(""));
        EXPECT_FALSE(watcher.sawBackKey); // the key that closed the gate goes no further
        gate.ConfirmAnswer();
        Frame();
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(world.time().timeScale(), 1.0f);
        // Each round makes its own watcher, so this one goes.
        world.Destroy(watcher.gameObject());
    }
}

TEST_F(GrownUpGateTest, EveryOpeningAsksANewTaskInDigitsAndWordsAndASeedRepeatsThem) {
    std::vector<int> tasks;
    for (int i = 0; i < 60; ++i) {
        GrownUpGate& gate = OpenGate();
        for (const int n : {gate.firstNumber, gate.secondNumber}) {
            EXPECT_GE(n, GrownUpGate::kSmallestNumber);
            EXPECT_LE(n, GrownUpGate::kLargestNumber);
        }
        const std::string first = std::to_string(gate.firstNumber);
        const std::string second = std::to_string(gate.secondNumber);
        // The two escaped bytes are the multiplication sign in UTF-8. The space after them also
        // ends the hex escape.
        EXPECT_EQ(gate.taskText->text, first + " \xC3\x97 " + second + " =");
        EXPECT_EQ(gate.taskWords->text, std::string(GrownUpGate::NumberWord(gate.firstNumber)) + " times " +
                                            GrownUpGate::NumberWord(gate.secondNumber));
        tasks.push_back(Task(gate));
        gate.CloseButtonPressed();
    }
    // Only neighbours are compared: a task may come back later, but not at the very next opening.
    for (std::size_t i = 1; i < tasks.size(); ++i) {
        EXPECT_NE(tasks[i], tasks[i - 1]) << "opening " << i;
    }
    // Swinging between two tasks would pass the check above; needing 20 different ones in 60
    // openings rules that out.
    EXPECT_GE(std::set<int>(tasks.begin(), tasks.end()).size(), 20u);

    // A world with the same seed asks the same tasks in the same order.
    ResetForNewLaunch();
    // With the handle emptied, the first request below has to make a gate in the new world.
    GrownUpGate::instance = {}; // that one is this room's
    engine::WorldSettings settings;
    settings.seed = 7; // RoomFixture's
    engine::World again(settings);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        ASSERT_TRUE(WayOut::AfterGrownUpGate(again, [] {}));
        GrownUpGate& gate = *GrownUpGate::instance;
        EXPECT_EQ(Task(gate), tasks[i]) << "opening " << i;
        gate.CloseButtonPressed();
    }
}

// One way of finding the game before the gate opens, and one way of ending it: passed means the
// right answer, otherwise the close button.
struct Before {
    const char* name;
    bool stoppedByAnotherPopUp;
    bool passed;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes, so it must stay in the namespace of Before.
void PrintTo(const Before& before, std::ostream* out) {
    *out << before.name;
}

class GrownUpGateRestoreTest : public GrownUpGateTest, public ::testing::WithParamInterface<Before> {};

// Closed or passed, the gate leaves time, the room and the camera as it found them; over another
// pop-up that had stopped them, they stay stopped until that pop-up lets them go.
TEST_P(GrownUpGateRestoreTest, ClosingPutsTimeTheRoomAndTheCameraBackAsTheyWere) {
    const Before& before = GetParam();
    if (before.stoppedByAnotherPopUp) {
        // Plays the other pop-up by stopping by hand what the gate itself will stop.
        world.time().setTimeScale(0.0f);
        GameManager::gamePaused = true;
        CameraController::stop = true;
        freezer->DisableInteractiveItems();
    } else {
        // Half speed, not 1: a gate that simply set time to normal on closing would fail.
        world.time().setTimeScale(0.5f);
    }
    const float timeScale = world.time().timeScale();

    // No case has a negative scale, so -1 would show that the action never ran.
    float timeScaleSeenByTheAction = -1.0f;
    ASSERT_TRUE(
        WayOut::AfterGrownUpGate(world, [&] { timeScaleSeenByTheAction = world.time().timeScale(); }));
    GrownUpGate& gate = *GrownUpGate::instance;
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    EXPECT_TRUE(GameManager::gamePaused);
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(freezer->isFrozen());
    EXPECT_FALSE(cup->isAllowToDrag);
    EXPECT_FALSE(LampOn());
    EXPECT_FALSE(cameraController->enabled());

    if (before.passed) {
        Answer(gate, gate.answer());
        // The gate must put time back before it runs the action, which therefore sees 0.5 in the
        // running case and 0 in the stopped one.
        EXPECT_EQ(timeScaleSeenByTheAction, timeScale);
    } else {
        gate.CloseButtonPressed();
    }
    EXPECT_FALSE(gate.isOpen());
    EXPECT_EQ(world.time().timeScale(), timeScale);
    EXPECT_EQ(GameManager::gamePaused, before.stoppedByAnotherPopUp);
    EXPECT_EQ(CameraController::stop, before.stoppedByAnotherPopUp);
    EXPECT_EQ(freezer->isFrozen(), before.stoppedByAnotherPopUp);
    EXPECT_EQ(cup->isAllowToDrag, !before.stoppedByAnotherPopUp);
    EXPECT_EQ(LampOn(), !before.stoppedByAnotherPopUp);
    EXPECT_EQ(cameraController->enabled(), !before.stoppedByAnotherPopUp);

    if (before.stoppedByAnotherPopUp) {
        // The other pop-up's record of what was on is intact: closing it brings everything back.
        freezer->EnableInteractiveItems();
        EXPECT_TRUE(cup->isAllowToDrag);
        EXPECT_TRUE(LampOn());
        EXPECT_TRUE(cameraController->enabled());
    }
}

// The last argument names the cases by their text. googletest allows only letters, digits and
// underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, GrownUpGateRestoreTest,
                         ::testing::Values(Before{"RunningClosed", false, false},
                                           Before{"RunningPassed", false, true},
                                           Before{"StoppedClosed", true, false},
                                           Before{"StoppedPassed", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrownUpGateTest, WhileOpenNoTouchReachesTheRoomOrTheCamera) {
    OpenGate();
    const glm::vec3 cupAt = cup->transform().position();
    const float cameraX = camera->transform().position().x;
    Drag({-2.0f, 0.0f}, {1.0f, -1.0f});
    // The first drag starts on the cup; this one starts on empty floor, away from cup and lamp, to
    // try the camera.
    Drag({3.0f, -3.0f}, {-3.0f, -3.0f});
    EXPECT_EQ(cup->transform().position(), cupAt);
    EXPECT_EQ(camera->transform().position().x, cameraX);
}

TEST_F(GrownUpGateTest, TheKeysClickUnlessSoundIsSwitchedOff) {
    for (const bool soundOn : {true, false}) {
        GameManager::soundState = soundOn;
        GrownUpGate& gate = OpenGate();
        gate.TypeDigit(4);
        EXPECT_EQ(gate.keySource->playingOneShots().size(), 1u);
        // The click is started either way; with sound off it plays at volume 0.
        EXPECT_EQ(gate.keySource->volume, soundOn ? 1.0f : 0.0f);
        gate.CloseButtonPressed();
        // Lets this click run out, so the next round again counts exactly one.
        Run(0.5f);
    }
}

TEST_F(GrownUpGateTest, AnOpenGateAsksOneThingAtATime) {
    GrownUpGate& gate = OpenGate();
    int second = 0;
    // The second request is refused and its action dropped, not queued: it does not run after the
    // first passes either.
    EXPECT_FALSE(WayOut::AfterGrownUpGate(world, [&] { ++second; }));
    Answer(gate, gate.answer());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(GrownUpGateTest, LeavingTheSceneWithTheGateOpenLeavesTimeRunning) {
    GrownUpGate& gate = OpenGate();
    // The gate is not closed first, so its destruction alone has to put everything back.
    world.Destroy(gate.gameObject());
    Frame();
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_FALSE(CameraController::stop);
    EXPECT_FALSE(freezer->isFrozen());
    EXPECT_EQ(runs, 0);
}

// The prefab's keys call the gate, are big enough for a grown-up's finger on a small screen, and every
// text is readable there: at 1280 x 720 a reference pixel is two thirds of a pixel.
TEST_F(GrownUpGateTest, ThePrefabsPadTypesTheAnswerWithKeysOfAtLeast64Pixels) {
    GrownUpGate& gate = OpenGate();
    // In reference units the limits are 96 for a key (96 x 2/3 = 64), 72 for the close button and
    // 36 for a font size.
    constexpr float kPixelsAt720 = 720.0f / 1080.0f;
    const auto buttons = Find("NumberPad")->GetComponentsInChildren<engine::Button>();
    // Ten digits, Delete and Confirm.
    ASSERT_EQ(buttons.size(), 12u);
    for (const engine::Button* button : buttons) {
        const glm::vec2 size = button->GetComponent<engine::RectTransform>()->size * kPixelsAt720;
        EXPECT_GE(std::min(size.x, size.y), 64.0f) << button->gameObject().name();
    }
    const glm::vec2 close = Find("CloseButton")->GetComponent<engine::RectTransform>()->size * kPixelsAt720;
    EXPECT_GE(std::min(close.x, close.y), 48.0f);
    for (const engine::Text* text : Find("")->GetComponentsInChildren<engine::Text>(true)) {
        EXPECT_GE(static_cast<float>(text->fontSize) * kPixelsAt720, 24.0f) << text->gameObject().name();
        EXPECT_EQ(text->font, nullptr) << text->gameObject().name(); // the game's own font
    }

    // Goes through the button rather than TypeDigit, so the prefab's own wiring is tested.
    auto click = [&](const std::string& key) {
        Find("NumberPad/" + key)->GetComponent<engine::Button>()->Click();
    };
    click("Key 9");
    click("Delete");
    EXPECT_TRUE(gate.typed.empty());
    for (const char digit : std::to_string(gate.answer())) {
        click(std::string("Key ") + digit);
    }
    // Checked before Confirm, since the right answer closes the gate.
    EXPECT_EQ(gate.answerText->text, std::to_string(gate.answer()));
    click("Confirm");
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace game::test

#include "game/activities/checklist/ActivityChecklist.h"

#include "game/input/CameraController.h"
#include "game/state/GameManager.h"
#include "support/ExpectNear.h"
#include "tests/game/activities/checklist/ChecklistFixture.h"

namespace game::test {
namespace {

using support::ExpectNear;
using ActivityChecklistTest = ChecklistFixture;

// ------------------------------------------------------------ the five rooms

class FiveChecklistsTest : public ChecklistFixture, public ::testing::WithParamInterface<ChecklistVariant> {
protected:
    const ChecklistOptions& options() const { return GetParam().options; }
    void Report(int row) {
        if (options().row == ChecklistOptions::Row::Argument) {
            list().ShowNextIndicator(row);
        } else {
            list().row = row;
            list().ShowNextIndicator();
        }
    }
};

// First visit: StartGame waits its delay; the room is frozen meanwhile where the room says so; the
// panel comes to the middle (a local or a world position), pulses, and flies into its button, which
// becomes usable; then the room plays.
TEST_P(FiveChecklistsTest, TheIntroPlaysAfterTheDelayAndEndsWithTheListInItsButton) {
    MakeController(options());
    cameraObject->transform().setPosition({3.0f, 0.0f, engine::kCameraDepth}); // canvas origin at x 3
    Begin();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Frozen(), options().freezeOnFirstFrame);
    EXPECT_TRUE(activity->Ran("firstFrame"));

    Run(options().startGameDelay - 0.1f);
    EXPECT_FALSE(activity->Ran("introStart"));
    Run(0.7f); // the panel has arrived and pulses
    EXPECT_TRUE(activity->Ran("introStart"));
    EXPECT_NEAR(panel->transform().position().x, options().panelByWorldPosition ? 0.0f : 3.0f, 1e-3f);
    EXPECT_NEAR(panel->transform().position().y, 0.0f, 1e-3f);
    EXPECT_EQ(Frozen(), options().freezeOnFirstFrame);

    Run(1.0f); // the pulse is over
    EXPECT_TRUE(Played("sparkle.wav"));
    EXPECT_TRUE(animPS->isPlaying());
    EXPECT_FALSE(openButton->GetComponent<engine::Button>()->interactable);

    Run(1.5f); // a second's look, then into the button
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(CloseButton()->activeSelf());
    EXPECT_TRUE(openButton->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(buttonPS->isPlaying());
    EXPECT_TRUE(Played("cupboard_open.wav"));
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(activity->Ran("introEnd"));
    EXPECT_TRUE(list().introDone());
    // Put back where it opens from: in the middle, at 0.8.
    ExpectNear(panel->transform().localScale(), {0.8f, 0.8f, 1.0f});
}

// From the report until the mark has settled at 0.3, the list cannot be closed (2.5 s; 1.7 s in the
// wedding hall); then it can, and closing it moves on.
TEST_P(FiveChecklistsTest, TheCloseButtonIsUnusableUntilTheTickHasSettled) {
    MakeController(options());
    Begin();
    PlayIntro();
    Report(1);
    const int row = options().row == ChecklistOptions::Row::First ? 0 : 1;
    EXPECT_FALSE(CloseButtonUsable());
    EXPECT_TRUE(list().isTaskComplete);
    EXPECT_EQ(GameManager::diaryOpen, options().setsDiaryOpen);

    Run(options().tickDelay + 0.1f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(Played("whoosh.wav"));
    Click(*CloseButton()); // refused: the tick is still to come
    EXPECT_TRUE(panel->activeSelf());

    Run(0.5f); // the mark is ticked
    EXPECT_TRUE(Played("coin_drop.wav"));
    Run(GetParam().tickSettles - options().tickDelay - 0.7f);
    EXPECT_FALSE(CloseButtonUsable());
    Run(0.2f);
    EXPECT_TRUE(CloseButtonUsable());
    ExpectNear(TickOf(row)->transform().localScale(), glm::vec3{0.3f});

    Click(*CloseButton());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(list().isTaskComplete);
    EXPECT_FALSE(GameManager::diaryOpen);
    EXPECT_FALSE(activity->Ran("next"));
    CameraController::stop = true;
    Run(options().nextDelay + 0.1f);
    EXPECT_TRUE(activity->Ran("next"));
    EXPECT_TRUE(activity->Ran("playOn"));
    EXPECT_FALSE(CameraController::stop);
}

// A room whose activity is done opens without the intro: the list's button is gone, the next button
// is opaque and usable, and so is the character button.
TEST_P(FiveChecklistsTest, ACompletedRoomOpensInFreePlay) {
    MakeController(options());
    prefs().SetInt(list().ActivityKey(), 1);
    Begin();
    CameraController::stop = true;
    Run(options().startGameDelay + 0.1f);
    EXPECT_TRUE(activity->Ran("freePlayStart"));
    EXPECT_FALSE(activity->Ran("introStart"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(openButton->activeSelf());
    EXPECT_TRUE(nextButton->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(nextButton->GetComponent<engine::Image>()->color, engine::Color::White());
    EXPECT_TRUE(characterButton->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(CameraController::stop);
    EXPECT_FALSE(Frozen());
}

INSTANTIATE_TEST_SUITE_P(Rooms, FiveChecklistsTest, ::testing::ValuesIn(FiveChecklists()),
                         [](const auto& info) { return std::string(info.param.room); });

// ------------------------------------------------------------ ticks and completion

ChecklistOptions GiftShopLike() {
    return FiveChecklists()[1].options;
}

TEST_F(ActivityChecklistTest, ClosingAfterATickMovesOnClosingAgainDoesNot) {
    MakeController(GiftShopLike());
    Begin();
    PlayIntro();
    list().ShowNextIndicator(0);
    Run(2.6f);
    Click(*CloseButton());
    Run(1.1f);
    ASSERT_EQ(std::count(activity->steps.begin(), activity->steps.end(), "next"), 1);

    Click(*openButton);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Frozen());
    Click(*CloseButton());
    EXPECT_FALSE(Frozen());
    Run(1.1f);
    EXPECT_EQ(std::count(activity->steps.begin(), activity->steps.end(), "next"), 1);
}

// The last open task: both keys are stored, the end sound and a cheer play, the level-end effect
// runs, the buttons are freed and the list's button goes.
TEST_F(ActivityChecklistTest, TheLastTickStoresBothKeysAndCheers) {
    MakeController(GiftShopLike());
    Begin();
    PlayIntro();
    for (int row = 0; row < 3; ++row) {
        list().ShowNextIndicator(row);
        Run(2.6f);
        EXPECT_EQ(prefs().GetInt(list().ActivityKey()), 0) << "row " << row;
        Click(*CloseButton());
        Run(1.1f);
    }
    EXPECT_EQ(prefs().GetInt(list().ActivityKey()), 1);
    EXPECT_EQ(prefs().GetInt("LevelComplete"), 1);
    EXPECT_TRUE(Played("new_building.ogg"));
    EXPECT_TRUE(Played("cheer_yay.ogg"));
    EXPECT_TRUE(levelEndPS->isPlaying());
    EXPECT_FALSE(openButton->activeSelf());
    EXPECT_TRUE(nextButton->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(nextButton->GetComponent<engine::Image>()->color, engine::Color::White());
    EXPECT_TRUE(characterButton->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Frozen());
    const auto completing = std::find(activity->steps.begin(), activity->steps.end(), "completing");
    ASSERT_NE(completing, activity->steps.end());
    EXPECT_EQ(*std::next(completing), "completed");
    EXPECT_EQ(std::count(activity->steps.begin(), activity->steps.end(), "playOn"), 2);
}

TEST_F(ActivityChecklistTest, ATaskReportedTwiceTicksItsRowAgain) {
    MakeController(GiftShopLike());
    Begin();
    PlayIntro();
    list().ShowNextIndicator(2);
    Run(2.6f);
    Click(*CloseButton());
    Run(1.1f);

    list().ShowNextIndicator(2);
    EXPECT_FALSE(CloseButtonUsable());
    float largest = 0.0f;
    for (float t = 0.0f; t < 2.6f; t += kFrame) {
        Frame();
        largest = std::max(largest, TickOf(2)->transform().localScale().x);
    }
    EXPECT_NEAR(largest, 0.35f, 1e-4f); // popped again
    ExpectNear(TickOf(2)->transform().localScale(), glm::vec3{0.3f});
    EXPECT_TRUE(CloseButtonUsable());
}

TEST_F(ActivityChecklistTest, ATaskNumberOutsideTheListChangesNothing) {
    MakeController(GiftShopLike());
    Begin();
    PlayIntro();
    for (int row : {3, -1, 100}) {
        list().ShowNextIndicator(row);
    }
    EXPECT_TRUE(CloseButtonUsable());
    EXPECT_FALSE(list().isTaskComplete);
    EXPECT_EQ(list().checkListTaskComplete, (std::vector<bool>{false, false, false}));
    Run(3.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(Frozen());
}

// The queue form (the cake bakery): each tick takes the ticked row out of the queue, so every report
// ticks the next row; the level completes when the queue is empty. The ticked rows stay drawn.
TEST_F(ActivityChecklistTest, AQueueTicksItsRowsInTurnAndCompletesWhenEmpty) {
    MakeController(FiveChecklists()[3].options);
    activity->nextExtraWait = 1.0f;
    Begin();
    PlayIntro();
    for (int row = 0; row < 3; ++row) {
        list().ShowNextIndicator();
        Run(2.6f);
        ExpectNear(TickOf(row)->transform().localScale(), glm::vec3{0.3f});
        EXPECT_EQ(list().checkListTask.size(), static_cast<std::size_t>(2 - row));
        Click(*CloseButton());
        Run(0.6f);
        EXPECT_EQ(prefs().GetInt(list().ActivityKey()), 0) << "the room's step waits a second more";
        Run(1.0f);
    }
    EXPECT_EQ(prefs().GetInt(list().ActivityKey()), 1);
    EXPECT_EQ(panel->childCount(), 4);
}

// A tick while the list is already open (the player opened it just before) does not freeze the room
// a second time: one close lets the room play again.
TEST_F(ActivityChecklistTest, ATickWhileTheListIsOpenLeavesOneCloseToUnfreeze) {
    MakeController(GiftShopLike());
    Begin();
    PlayIntro();
    Click(*openButton);
    ASSERT_TRUE(Frozen());
    list().ShowNextIndicator(0);
    Run(2.6f);
    Click(*CloseButton());
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(item->isAllowToDrag);
}

// Two tasks done almost together (the box closed and the bouquet made within a second): each row is
// ticked, the list can be closed once both ticks are shown, and one close unfreezes the room.
TEST_F(ActivityChecklistTest, TwoReportsTogetherTickBothRows) {
    MakeController(GiftShopLike());
    Begin();
    PlayIntro();
    list().ShowNextIndicator(0);
    Run(0.5f);
    list().ShowNextIndicator(1);
    Run(2.3f); // the first tick has settled, the second not yet
    ExpectNear(TickOf(0)->transform().localScale(), glm::vec3{0.3f});
    EXPECT_FALSE(CloseButtonUsable());
    Run(0.5f);
    ExpectNear(TickOf(1)->transform().localScale(), glm::vec3{0.3f});
    EXPECT_TRUE(CloseButtonUsable());
    Click(*CloseButton());
    EXPECT_FALSE(Frozen());
}

// A task reported before the intro is over (a room restored with a task done) is ticked when the
// panel has flown into its button, not over the intro.
TEST_F(ActivityChecklistTest, ATaskReportedDuringTheIntroIsTickedAfterIt) {
    MakeController(GiftShopLike());
    Begin();
    Run(1.0f);
    list().ShowNextIndicator(0);
    Run(2.0f + 1.0f);
    EXPECT_FALSE(list().introDone());
    ExpectNear(TickOf(0)->transform().localScale(), glm::vec3{0.0f});
    Run(1.2f); // the intro has ended; the list opens for the tick
    EXPECT_TRUE(list().introDone());
    EXPECT_TRUE(panel->activeSelf());
    Run(1.5f);
    ExpectNear(TickOf(0)->transform().localScale(), glm::vec3{0.3f});
    EXPECT_TRUE(CloseButtonUsable());
}

TEST_F(ActivityChecklistTest, CelebrationsPlayAtTheirObject) {
    MakeController(GiftShopLike());
    engine::GameObject& gift = MakeObject("Gift", {5.0f, 1.0f});
    Begin();
    list().TaskComplete(&gift);
    EXPECT_TRUE(completePS->isPlaying());
    ExpectNear(completePS->transform().position(), {5.0f, 1.0f, 0.0f});
    EXPECT_TRUE(Played("coin_clink.wav"));
    list().TaskCompleted(&gift);
    EXPECT_TRUE(taskCompletePS->isPlaying());
    EXPECT_TRUE(Played("lamp_on.wav"));
}

} // namespace
} // namespace game::test

/*
 * Tests an information pop-up that leafs through a list of page pictures, from the tap on its
 * opener to its closing. OpenRoom builds the scene in code; a tap on the help button shows the
 * first page and holds the room, the handlers move the index, and closing releases the room and
 * resets the pages. The handlers are called directly, while the opener is reached by real touches.
 */
#include "game/ui/PopUpScript.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/state/GameManager.h"
#include "game/ui/PopUpOpenScript.h"
#include "tests/game/ui/PopUpFixture.h"

namespace game::test {
namespace {

// A room with a two-page information pop-up and the button that opens it, a box of 1 x 1 at (-3, 2).
class PopUpScriptTest : public PopUpFixture {
protected:
    // Takes at most 3 pages, the number of files listed below.
    void OpenRoom(int pages = 2) {
        Open(kRoom, [this, pages](engine::World& w) {
            engine::GameObject& canvas = w.CreateObject("Information");
            popUp = &w.CreateObject("PopUp", &canvas);
            popUp->SetActive(false);
            script = &popUp->AddComponent<PopUpScript>();
            script->textImage = &MakeButton(w, "Page", popUp);
            script->nextButton = &MakeButton(w, "NextButton", popUp);
            script->previousButton = &MakeButton(w, "PreviousButton", popUp);
            // The first page has nothing before it, so Previous starts unusable.
            script->previousButton->GetComponent<engine::Button>()->interactable = false;
            const char* files[] = {"art/dining/howto_1.svg", "art/dining/howto_2.svg",
                                   "art/dining/howto_3.svg"};
            for (int i = 0; i < pages; ++i) {
                script->textSprite.push_back(Sprite(files[i]));
            }
            engine::GameObject& help = w.CreateObject("Help Button");
            help.transform().setPosition({-3.0f, 2.0f, 0.0f});
            help.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
            opener = &help.AddComponent<PopUpOpenScript>();
            opener->PopUpObject = popUp;
        });
    }
    // Both points are the centre of the opener's box, which reaches from -3.5 to -2.5 across and
    // from 1.5 to 2.5 up.
    void TapHelp() {
        Press({-3.0f, 2.0f});
        Release({-3.0f, 2.0f});
    }
    bool NextUsable() const { return script->nextButton->GetComponent<engine::Button>()->interactable; }
    bool PreviousUsable() const {
        return script->previousButton->GetComponent<engine::Button>()->interactable;
    }
    const engine::Sprite* Shown() const {
        return script->textImage->GetComponent<engine::Image>()->sprite.get();
    }
    const engine::Sprite* Page(int i) const { return script->textSprite[i].get(); }

    // These are filled while OpenRoom builds the scene and are null until then, so each test calls
    // it first.
    engine::GameObject* popUp = nullptr;
    PopUpScript* script = nullptr;
    PopUpOpenScript* opener = nullptr;
};

TEST_F(PopUpScriptTest, TappingItsOpenerShowsTheFirstPageWithAClickAndHoldsTheRoom) {
    OpenRoom();
    TapHelp();
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_EQ(Shown(), Page(0));
    // The image takes the page's own pixel size, so pages of different sizes are not stretched.
    EXPECT_EQ(script->textImage->GetComponent<engine::RectTransform>()->size, Page(0)->pixelSize);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/button_click.wav"}));
    EXPECT_TRUE(items->isFrozen());
    EXPECT_TRUE(CameraController::stop);
}

TEST_F(PopUpScriptTest, WithTwoPagesNextAndPreviousLeafAndTurnEachOtherOnAndOff) {
    OpenRoom();
    TapHelp();
    EXPECT_TRUE(NextUsable());
    EXPECT_FALSE(PreviousUsable());

    // A direct call does not ask whether the button is usable, which is how a second next can be
    // sent on the last page below.
    script->OnNextButtonPressed();
    EXPECT_EQ(script->index, 1);
    EXPECT_EQ(Shown(), Page(1));
    EXPECT_FALSE(NextUsable());
    EXPECT_TRUE(PreviousUsable());
    // A next that slips through on the last page stays there.
    script->OnNextButtonPressed();
    EXPECT_EQ(script->index, 1);

    script->OnPreviousButtonPressed();
    EXPECT_EQ(script->index, 0);
    EXPECT_EQ(Shown(), Page(0));
    EXPECT_TRUE(NextUsable());
    EXPECT_FALSE(PreviousUsable());
}

TEST_F(PopUpScriptTest, ClosingPutsTheRoomBackAndTheNextOpeningStartsAtTheFirstPage) {
    OpenRoom();
    TapHelp();
    // Leaves the first page before closing, so that a return to index 0 can be seen.
    script->OnNextButtonPressed();
    script->OnCloseButtonPressed();
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_FALSE(items->isFrozen());
    EXPECT_FALSE(CameraController::stop);
    // The buttons are already back to their first-page state before the pop-up opens again.
    EXPECT_TRUE(NextUsable());
    EXPECT_FALSE(PreviousUsable());

    TapHelp();
    EXPECT_EQ(script->index, 0);
    EXPECT_EQ(Shown(), Page(0));
}

TEST_F(PopUpScriptTest, OnePageLeavesNothingToLeafTo) {
    OpenRoom(1);
    TapHelp();
    script->OnCloseButtonPressed();
    // Checked after closing, because closing resets the buttons: with one page that reset must not
    // turn Next on.
    EXPECT_FALSE(NextUsable());
    EXPECT_FALSE(PreviousUsable());
}

// Under the settings pop-up the room is not the player's: its opener does nothing.
TEST_F(PopUpScriptTest, ItsOpenerIsIgnoredWhileAnotherPopUpPausesTheGame) {
    OpenRoom();
    // The flag alone plays the other pop-up; the opener has to heed it without any pop-up being
    // open.
    GameManager::gamePaused = true;
    TapHelp();
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_FALSE(items->isFrozen());
}

} // namespace
} // namespace game::test

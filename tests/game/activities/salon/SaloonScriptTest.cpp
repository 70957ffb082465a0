#include "game/activities/salon/SaloonScript.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/input/CameraController.h"
#include "game/props/stateful/ObjectGenerator.h"
#include "support/ExpectNear.h"
#include "tests/game/activities/salon/SalonFixture.h"

namespace game::test {
namespace {

using support::ExpectNear;
using SaloonScriptTest = SalonFixture;

std::string State(CharacterManager& c) {
    return c.GetComponent<engine::Animator>()->currentState();
}

// ------------------------------------------------------------ lock and unlock

TEST_F(SaloonScriptTest, WhileGuidedThePropsAreLockedAgainstTheItemMover) {
    BeginGuided();
    EXPECT_FALSE(woman->isAllowToDrag);
    EXPECT_FALSE(man->isAllowToDrag);
    EXPECT_FALSE(bottles[0]->GetComponent<Interactable>()->isAllowToDrag);
    EXPECT_FALSE(dryers[1]->GetComponent<Interactable>()->isAllowToDrag);
    EXPECT_FALSE(shampoo->GetComponent<Interactable>()->isAllowToDrag);
    EXPECT_FALSE(atm->GetComponent<ObjectGenerator>()->enabled());
    EXPECT_FALSE(pedicureChair->GetComponent<PlacingObjectData>()->enabled());
    EXPECT_FALSE(shower->GetComponent<SwitcherObject>()->enabled());
    EXPECT_FALSE(booking->enabled());
    EXPECT_FALSE(ColliderOf(elevator)->enabled());
    // The intro is over: the computer's hint shows and the character button is not usable.
    EXPECT_EQ(CurrentHint(), Hint(0, 0));
    EXPECT_TRUE(Hint(0, 0)->activeSelf());
    EXPECT_FALSE(characterButton->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(salon->stop);

    // Nor does the item mover take a customer.
    Carry(At(man->gameObject()) + glm::vec2(0.0f, 1.0f), {2.0f, -3.0f});
    EXPECT_FALSE(salon->selectedItem);
    ExpectNear(man->transform().position(), {0.0f, -4.0f, 0.0f});
}

TEST_F(SaloonScriptTest, InFreePlayThePropsAreUnlockedForTheirOwnComponents) {
    BeginFreePlay();
    EXPECT_TRUE(woman->isAllowToDrag);
    EXPECT_TRUE(bottles[0]->GetComponent<Interactable>()->isAllowToDrag);
    EXPECT_TRUE(dryers[1]->GetComponent<Interactable>()->isAllowToDrag);
    EXPECT_TRUE(atm->GetComponent<ObjectGenerator>()->enabled());
    EXPECT_TRUE(hairChair->GetComponent<PlacingObjectData>()->enabled());
    EXPECT_TRUE(hairChair->GetComponent<SittingScript>()->enabled());
    EXPECT_TRUE(shower->GetComponent<SwitcherObject>()->enabled());
    EXPECT_TRUE(booking->enabled());
    EXPECT_TRUE(ColliderOf(elevator)->enabled());
    EXPECT_TRUE(characterButton->activeSelf());
    EXPECT_TRUE(characterButton->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(salon->indicators.empty());
}

// ------------------------------------------------------------ both jobs

// 0: the pedicure first; 1: the hair job first.
class BothOrdersTest : public SalonFixture, public ::testing::WithParamInterface<int> {};

// The whole guided activity in either order: each booking ticks its row when the receipt is taken,
// each customer walks away from the chair and ticks the job's row, and the second job's end completes
// the level and frees the props.
TEST_P(BothOrdersTest, EachJobTicksItsTwoRowsAndTheSecondCompletesTheLevel) {
    BeginGuided();
    const int first = GetParam();
    for (const int job : {first, 1 - first}) {
        const int booked = job == 0 ? 0 : 2;
        SCOPED_TRACE(job == 0 ? "pedicure" : "hair");
        Book(job);
        EXPECT_EQ(Index(), booked);
        EXPECT_TRUE(salon->tapAtm);
        PayAndTakeReceipt();
        EXPECT_EQ(receipt->tag(), job == 0 ? "Pedicure" : "Hair Dry And Spa");
        EXPECT_TRUE(Ticked(booked));
        EXPECT_FALSE(Ticked(booked + 1));
        CloseListAfterTick();
        EXPECT_EQ(Index(), booked + 1);

        CharacterManager& customer = job == 0 ? *woman : *man;
        engine::GameObject* chair = job == 0 ? pedicureChair : hairChair;
        const glm::vec3 seat = chair->child(0)->transform().position();
        if (job == 0) {
            DoPedicure();
        } else {
            DoHairJob();
        }
        // Up from the chair and two units down, standing in the room.
        EXPECT_EQ(customer.gameObject().parent(), nullptr);
        ExpectNear(customer.transform().position(), seat - glm::vec3(0.0f, 2.0f, 0.0f));
        EXPECT_EQ(State(customer), job == 0 ? "CharacterIdleAnimation" : "MaleCharacterIdleAnimation");
        EXPECT_EQ(customer.gameObject().child(0)->GetComponent<engine::SpriteRenderer>()->sortingLayerName,
                  "Default_Layer");
        EXPECT_TRUE(Ticked(booked + 1));
        CloseListAfterTick();
    }
    EXPECT_EQ(prefs().GetInt("3. Saloon SceneActivityNotComplete"), 1);
    EXPECT_EQ(prefs().GetInt("LevelComplete"), 1);
    EXPECT_TRUE(booking->enabled());
    EXPECT_TRUE(woman->isAllowToDrag);
    EXPECT_TRUE(man->isAllowToDrag);
    EXPECT_TRUE(ColliderOf(elevator)->enabled());
    EXPECT_TRUE(characterButton->activeSelf());
    EXPECT_TRUE(nextButton->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(openButton->activeSelf());
    EXPECT_TRUE(Played("new_building.ogg"));
}

INSTANTIATE_TEST_SUITE_P(Salon, BothOrdersTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "PedicureFirst" : "HairFirst"; });

// ------------------------------------------------------------ booking and payment

TEST_F(SaloonScriptTest, ATouchOutsideTheOpenPropDoesNothingEvenOnAnotherProp) {
    BeginGuided();
    TapAt(At(*atm)); // the computer's step is the open one
    Run(1.2f);
    EXPECT_TRUE(salon->tapComputer);
    ExpectNear(money->transform().position(), {-2.0f, 2.0f, 0.0f});
    TapAt(At(*computer));
    EXPECT_FALSE(salon->tapComputer);
    EXPECT_FALSE(screen->activeSelf());
    Run(1.1f);
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_TRUE(Frozen());
}

TEST_F(SaloonScriptTest, AJobChosenAgainShowsOnlyTheAlreadyDonePopUp) {
    BeginGuided();
    Book(0);
    PayAndTakeReceipt();
    CloseListAfterTick();
    DoPedicure();
    CloseListAfterTick();
    EXPECT_EQ(CurrentHint(), Hint(0, 0)); // the computer again, for the next job

    TapAt(At(*computer));
    Run(1.1f);
    Click(*jobButtons[0]);
    Run(1.5f);
    EXPECT_TRUE(alreadyDone->activeSelf());
    EXPECT_TRUE(popUp->activeSelf()) << "the job pop-up stays open";
    EXPECT_FALSE(jobButtons[1]->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(salon->tapAtm);
    EXPECT_EQ(Index(), 1);

    Click(*alreadyDone->child(0));
    EXPECT_FALSE(alreadyDone->activeSelf());
    EXPECT_TRUE(jobButtons[1]->GetComponent<engine::Button>()->interactable);
    Click(*jobButtons[1]);
    Run(1.1f);
    EXPECT_EQ(Index(), 2);
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_TRUE(salon->tapAtm);
    EXPECT_EQ(CurrentHint(), Hint(0, 1)); // the cash machine
}

// The note let go anywhere but over the computer is not taken: it settles by its own drop routine
// (back on the cash machine's tray when let go near it, else on the floor) and can be carried again.
TEST_F(SaloonScriptTest, TheNoteLetGoAwayFromTheComputerIsNotTakenAndCanBeCarriedAgain) {
    PlacingObjectData& tray = MakeArea("Note Tray", {-2.0f, -3.0f}, {3.0f, 3.0f}, 1);
    Accept(*money->GetComponent<Interactable>(), tray);
    BeginGuided();
    Book(0);
    TapAt(At(*atm));
    Run(1.1f);
    ExpectNear(money->transform().position(), {-2.0f, -4.0f, 0.0f});
    EXPECT_TRUE(salon->dragMoney);
    EXPECT_EQ(money->GetComponent<engine::SpriteRenderer>()->maskInteraction,
              engine::SpriteMaskInteraction::None);

    struct Case {
        glm::vec2 to;
        glm::vec3 settles;
    };
    for (const Case& c :
         {Case{{-1.0f, -2.5f}, {-2.0f, -3.0f, 0.0f}}, Case{{-7.0f, 3.0f}, {-7.0f, -3.2f, 0.0f}}}) {
        Carry(At(*money), c.to);
        EXPECT_FALSE(Hint(0, 2)->activeSelf()) << "the computer's hint goes when the note is let go";
        Run(1.0f);
        ExpectNear(money->transform().position(), c.settles);
        EXPECT_TRUE(salon->dragMoney);
        EXPECT_FALSE(salon->selectedItem);
        EXPECT_FALSE(salon->getReceipt);
        ExpectNear(receipt->transform().position(), {4.0f, 0.5f, 0.0f});
    }
    Carry(At(*money), At(*computer));
    Run(1.6f);
    EXPECT_TRUE(salon->getReceipt);
    EXPECT_TRUE(Played("coin_drop.wav"));
    ExpectNear(receipt->transform().position(), {3.92f, -0.61f, 0.0f});
    // Back in the machine, hidden by its mask, for the next job.
    ExpectNear(money->transform().position(), {-2.0f, 2.0f, 0.0f});
    EXPECT_EQ(money->GetComponent<engine::SpriteRenderer>()->maskInteraction,
              engine::SpriteMaskInteraction::VisibleOutsideMask);
}

// 0: "Pedicure", 1: "Hair Dry And Spa".
class ReceiptTagTest : public SalonFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ReceiptTagTest, TheReceiptsTagOpensItsJobsChairAndHandsItsCustomerOver) {
    const int job = GetParam();
    BeginGuided();
    Book(job);
    PayAndTakeReceipt();
    CloseListAfterTick();
    engine::GameObject* chair = job == 0 ? pedicureChair : hairChair;
    engine::GameObject* other = job == 0 ? hairChair : pedicureChair;
    CharacterManager& customer = job == 0 ? *woman : *man;
    EXPECT_TRUE(ColliderOf(chair)->enabled());
    EXPECT_FALSE(ColliderOf(other)->enabled());
    EXPECT_EQ(salon->characterObject.get(), &customer.gameObject());
    EXPECT_EQ(salon->characterIndicator.get(), customer.gameObject().child(3));
    EXPECT_TRUE(customer.gameObject().child(3)->activeSelf());
    EXPECT_EQ(Index(), job == 0 ? 1 : 3);
    EXPECT_EQ(CurrentHint(), Hint(job == 0 ? 1 : 2, 0)); // the chair, shown once the customer is carried
    EXPECT_FALSE(salon->getReceipt);
    EXPECT_TRUE(salon->dragCharacter);

    // The other customer is not the one handed over: a touch on them does nothing.
    CharacterManager& waiting = job == 0 ? *man : *woman;
    Carry(At(waiting.gameObject()) + glm::vec2(0.0f, 1.0f), At(*chair) + glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(waiting.gameObject().parent(), nullptr);
    EXPECT_FALSE(salon->selectedItem);
}

INSTANTIATE_TEST_SUITE_P(Salon, ReceiptTagTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Pedicure" : "HairDryAndSpa"; });

// A customer let go away from the chair settles by the character's own drop routine, shows the hint
// arrow again and hides the chair's hint; every move that is not over the chair frees the camera.
TEST_F(SaloonScriptTest, ACustomerLetGoAwayFromTheChairShowsTheArrowAgain) {
    BeginGuided();
    Book(0);
    PayAndTakeReceipt();
    CloseListAfterTick();
    Press(At(woman->gameObject()) + glm::vec2(0.0f, 1.0f));
    EXPECT_TRUE(CameraController::stop);
    EXPECT_FALSE(woman->gameObject().child(3)->activeSelf());
    EXPECT_TRUE(Hint(1, 0)->activeSelf());
    MoveTo({-1.0f, -1.0f});
    EXPECT_FALSE(CameraController::stop);
    Release();
    Run(1.0f);
    EXPECT_TRUE(woman->gameObject().child(3)->activeSelf());
    EXPECT_FALSE(Hint(1, 0)->activeSelf());
    EXPECT_EQ(woman->gameObject().parent(), nullptr);
    EXPECT_NEAR(woman->transform().position().y, -3.2f, 1e-3f); // down on the floor
    EXPECT_TRUE(salon->dragCharacter);
    EXPECT_EQ(CurrentHint(), Hint(1, 0));
}

// ------------------------------------------------------------ the hair job

class HairJobTest : public SalonFixture {
protected:
    void SeatTheMan() {
        BeginGuided();
        Book(1);
        PayAndTakeReceipt();
        CloseListAfterTick();
        Carry(At(man->gameObject()) + glm::vec2(0.0f, 1.0f), At(*hairChair) + glm::vec2(0.0f, 1.0f));
        Run(1.1f);
    }
    void WetAndShampoo() {
        TapAt(At(*shower));
        Run(1.2f);
        TapAt(At(*shower));
        Carry(At(*shampoo), At(*HeadOf(*man)));
        Run(4.6f);
    }
    void LatherAndRinse() {
        Rub(101);
        TapAt(At(*shower));
        Run(1.2f);
        TapAt(At(*shower));
    }
};

TEST_F(HairJobTest, TheSeatedManFindsHisHeadAndHairTargets) {
    SeatTheMan();
    EXPECT_EQ(salon->headCollider.get(), HeadOf(*man));
    EXPECT_EQ(salon->headCollider->name(), "HeadCollider");
    EXPECT_EQ(salon->hairCollider.get(), FoamOf(*man));
    EXPECT_EQ(man->gameObject().parent(), hairChair->child(0));
    EXPECT_EQ(State(*man), "CharacterSittingAnimation");
    EXPECT_FALSE(ColliderOf(hairChair)->enabled());
    EXPECT_TRUE(salon->tapShower);
    EXPECT_EQ(CurrentHint(), Hint(2, 1)); // the shower
    EXPECT_TRUE(Hint(2, 1)->activeSelf());
}

// Ten steps of 0.1 s: touches are ignored meanwhile, then the hair takes the shampoo.
TEST_F(HairJobTest, WettingTakesTenStepsAndIgnoresTouchesMeanwhile) {
    SeatTheMan();
    TapAt(At(*shower));
    EXPECT_TRUE(salon->stop);
    EXPECT_FALSE(salon->tapShower);
    EXPECT_TRUE(sounds->loopSource->isPlaying());
    Run(0.9f);
    EXPECT_NEAR(salon->counter, 0.8f, 0.11f);
    EXPECT_FALSE(ColliderOf(HeadOf(*man))->enabled());
    TapAt(At(*shower)); // ignored
    EXPECT_TRUE(salon->showerOpen);
    Run(0.25f);
    EXPECT_EQ(salon->counter, 0.0f);
    EXPECT_TRUE(ColliderOf(HeadOf(*man))->enabled());
    EXPECT_TRUE(
        man->gameObject().Find("waterDropletsPS")->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(salon->tapShower);
    EXPECT_FALSE(salon->stop);
    EXPECT_TRUE(Hint(2, 1)->activeSelf()); // turn it off
    EXPECT_TRUE(sounds->loopSource->isPlaying()) << "the water runs until it is tapped again";

    TapAt(At(*shower));
    EXPECT_FALSE(sounds->loopSource->isPlaying());
    EXPECT_TRUE(salon->dragShampoo);
    EXPECT_EQ(CurrentHint(), Hint(2, 2)); // the head, once the shampoo is picked
    EXPECT_TRUE(shampoo->GetComponent<engine::Animator>()->enabled());
}

TEST_F(HairJobTest, TheHairIsLatheredOnlyByRubbingThenRinsedInTenSteps) {
    SeatTheMan();
    WetAndShampoo();
    EXPECT_TRUE(ColliderOf(FoamOf(*man))->enabled());
    EXPECT_FALSE(salon->dragShampoo);
    ExpectNear(shampoo->transform().position(), {8.5f, -1.0f, 0.0f}); // back on its shelf
    EXPECT_EQ(CurrentHint(), Hint(2, 3));

    // A finger held still on the hair does nothing; rubbing raises the foam frame by frame.
    Press(At(*FoamOf(*man)));
    Run(1.0f);
    Release();
    auto* foam = FoamOf(*man)->GetComponent<engine::SkinnedSpriteMesh>();
    EXPECT_EQ(foam->color.a, 0.0f);
    Rub(100);
    EXPECT_NEAR(foam->color.a, 1.0f, 0.02f);
    EXPECT_FALSE(salon->shampooApplied);
    Rub(1);
    EXPECT_TRUE(salon->shampooApplied);
    EXPECT_TRUE(salon->tapShower);
    EXPECT_EQ(CurrentHint(), Hint(2, 4)); // the shower, to rinse

    TapAt(At(*shower));
    Run(0.5f);
    EXPECT_GT(foam->color.a, 0.3f);
    Run(0.7f);
    EXPECT_EQ(foam->color.a, 0.0f);
    EXPECT_TRUE(salon->tapShower);
    TapAt(At(*shower));
    EXPECT_TRUE(salon->dragDryer);
    EXPECT_TRUE(dryers[0]->GetComponent<engine::Animator>()->enabled());
}

// Each frame the air stream is over the hair starts one more drying run; the runs add to one counter
// side by side (one frame over the hair dries in about a second, two in half that) and go on after
// the dryer is let go; the counter stops at 1 and starts no further run.
struct DryingCase {
    int framesOver;
    float notDryAt; // seconds after the dryer was let go
    float dryBy;
};
class DryingRunsTest : public HairJobTest, public ::testing::WithParamInterface<DryingCase> {};

TEST_P(DryingRunsTest, RunsAddUpSideBySideAndStopAtOne) {
    SeatTheMan();
    WetAndShampoo();
    LatherAndRinse();
    const glm::vec2 over = At(*FoamOf(*man)) + glm::vec2(0.0f, 0.8f);
    Press(At(*dryers[0]));
    EXPECT_TRUE(sounds->loopSource->isPlaying()) << "the dryer hums while pressed";
    for (int i = 0; i < GetParam().framesOver; ++i) {
        MoveTo(over + glm::vec2(0.05f * static_cast<float>(i), 0.0f));
    }
    MoveTo({2.0f, 3.0f});
    Release(); // let go before the hair is dry: the dryer settles by itself, the runs go on
    EXPECT_FALSE(salon->selectedItem);
    Run(GetParam().notDryAt);
    EXPECT_GT(salon->counter, 0.0f);
    EXPECT_TRUE(salon->dragDryer);
    Run(GetParam().dryBy - GetParam().notDryAt);
    EXPECT_EQ(salon->counter, 0.0f);
    EXPECT_FALSE(
        man->gameObject().Find("waterDropletsPS")->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(salon->dragDryer);
    Run(2.2f); // the walk
    EXPECT_TRUE(salon->hairDryingComplete);
    EXPECT_TRUE(Ticked(3));
    Run(1.0f);
    EXPECT_EQ(salon->counter, 0.0f) << "no run goes on after the hair is dry";
}

INSTANTIATE_TEST_SUITE_P(Salon, DryingRunsTest,
                         ::testing::Values(DryingCase{1, 0.85f, 1.15f}, DryingCase{2, 0.35f, 0.6f}),
                         [](const auto& info) {
                             return std::to_string(info.param.framesOver) + "FramesOver";
                         });

TEST_F(HairJobTest, HoldingTheDryerOverTheHairDriesWithinAFractionOfASecond) {
    SeatTheMan();
    WetAndShampoo();
    LatherAndRinse();
    const glm::vec2 over = At(*FoamOf(*man)) + glm::vec2(0.0f, 0.8f);
    Press(At(*dryers[0]));
    int frames = 0;
    while (!salon->hairDryingComplete && salon->dragDryer && frames < 120) {
        MoveTo(over + glm::vec2(frames % 2 == 0 ? 0.05f : -0.05f, 0.0f));
        ++frames;
    }
    EXPECT_LT(frames, 24) << "held over the hair, the runs pile up";
    // Still held when the hair is dry: the dryer is taken from the finger and put back.
    EXPECT_FALSE(salon->selectedItem);
    EXPECT_FALSE(sounds->loopSource->isPlaying());
    Release();
    Run(0.1f);
    ExpectNear(dryers[0]->transform().position(), {5.0f, 3.0f, 0.0f});
}

} // namespace
} // namespace game::test

/*
 * Checks where a character ends up after a drop and in which order it is drawn. Most tests build
 * their characters, call Begin, play a Drag and read back parent, position and sorting order; the
 * others call the manager directly or let an animation call it. Expected orders are worked out
 * with DepthValue from the y at which the character stands, or taken from the area it was put on.
 * Log lines show which way a drop was resolved.
 */
#include "game/characters/CharacterManager.h"

#include "engine/core/Layers.h"
#include "engine/platform/LogCapture.h"
#include "tests/game/characters/CharacterFixture.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game::test {
namespace {

// A room with a floor at y = -3 and a one-seat chair at (4, -1).
class CharacterTest : public CharacterFixture {
protected:
    CharacterTest() {
        floor = &MakeGround("Floor", {0.0f, -3.0f});
        chair = &MakeArea("Chair", {4.0f, -1.0f}, {1.0f, 1.0f}, 1, 40);
        // Keeps the point handed over by each placed event, so a test can tell whether and when a
        // seat was taken.
        chair->OnObjectPlaced.Add(this, 1, [this](engine::GameObject* point) { placed.push_back(point); });
    }
    // Counts the messages equal to the whole line; one that merely contains it does not count.
    static int Count(const engine::LogCapture& log, const std::string& line) {
        const auto messages = log.Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), line));
    }

    engine::GameObject* floor = nullptr;
    PlacingObjectData* chair = nullptr;
    std::vector<engine::GameObject*> placed;
};

TEST_F(CharacterTest, StartFindsTheHandsByNameAndTheShownDress) {
    CharacterManager& woman = MakeCharacter("Woman", {0.0f, -2.0f});
    Begin();
    ASSERT_NE(Hand(woman, 0), nullptr);
    EXPECT_EQ(Hand(woman, 0)->parent()->name(), "LeftArm_3");
    EXPECT_EQ(Hand(woman, 1)->parent()->name(), "RightArm_3");
    EXPECT_EQ(woman.currentDressNumber, 1);
    woman.ChangeMyDressTo(0);
    EXPECT_TRUE(woman.arrayOfDress[0]->activeSelf());
    EXPECT_FALSE(woman.arrayOfDress[1]->activeSelf());
    EXPECT_EQ(woman.currentDressNumber, 1); // the clothes item stores the number, not this call
}

// The hands are switched off after Begin, because Hand reads the array filled at the start. The
// layer is set to 0 so that the expected one has to come from InteractedWith.
TEST_F(CharacterTest, ADropSwitchesTheHandsAndTheOwnAreaOnAndLeavesTheBar) {
    CharacterManager& woman = MakeCharacter("Woman", {0.0f, -2.0f});
    auto& ownArea = woman.gameObject().AddComponent<PlacingObjectData>();
    ownArea.setEnabled(false);
    Begin();
    Hand(woman, 0)->SetActive(false);
    Hand(woman, 1)->SetActive(false);
    woman.gameObject().setLayer(0);
    woman.InteractedWith();
    EXPECT_FALSE(woman.isInCharacterBar);
    EXPECT_TRUE(Hand(woman, 0)->activeSelf());
    EXPECT_TRUE(Hand(woman, 1)->activeSelf());
    EXPECT_TRUE(ownArea.enabled());
    EXPECT_EQ(woman.gameObject().layer(), engine::Layers::NameToLayer("InteractableObject"));
}

TEST_F(CharacterTest, AOneSeatChairRefusesASecondCharacter) {
    CharacterManager& woman = MakeCharacter("Woman", {-4.0f, -2.0f});
    CharacterManager& man = MakeCharacter("Man", {-6.0f, -2.0f});
    Accept(woman, *chair);
    Accept(man, *chair);
    chair->clipToPlay = clips[1];
    Begin();
    engine::LogCapture log;
    Drag({-4.0f, -2.0f}, {4.0f, -1.0f}, 0.2f);
    EXPECT_EQ(woman.gameObject().parent(), chair->arrayOfPoints[0].get());
    EXPECT_EQ(woman.GetComponent<engine::Animator>()->currentState(), "Sit");
    EXPECT_TRUE(placed.empty()); // raised when the quarter-second move ends
    // 0.2 s in the drag and 0.2 s here take the move past its 0.25 s.
    Run(0.2f);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(woman.GetLowesetSortingOrder(), 40);
    EXPECT_EQ(woman.lastInteractedWithObject.get(), &chair->gameObject());
    EXPECT_TRUE(log.Contains("Object is dragged inside an area"));

    // This is inside the chair's box, which spans 3.5 to 4.5 in x and -1.5 to -0.5 in y, but the
    // single point is taken, so no second placed event is raised.
    Drag({-6.0f, -2.0f}, {4.1f, -0.9f}, 1.0f);
    EXPECT_EQ(man.gameObject().parent(), nullptr);
    EXPECT_NEAR(At(man).y, -3.0f, 1e-3f); // fell through to the floor
    EXPECT_EQ(placed.size(), 1u);
}

// The same drop seats a character in the chair test. With the flag off the chair is passed over,
// and the order comes from the landing depth times ten instead of the chair's 40.
TEST_F(CharacterTest, WithoutAnimationChangesTheCharacterOnlyLooksForTheGround) {
    CharacterManager& woman = MakeCharacter("Woman", {-4.0f, -2.0f});
    Accept(woman, *chair);
    woman.isAllowToChangeAnimation = false;
    Begin();
    Drag({-4.0f, -2.0f}, {4.0f, -1.0f}, 1.0f);
    EXPECT_EQ(woman.gameObject().parent(), nullptr);
    EXPECT_NEAR(At(woman).y, -3.0f, 1e-3f);
    EXPECT_EQ(woman.GetLowesetSortingOrder(), DepthValue(-3.0f) * 10);
}

// The rug spans y 0.5 to 1.5. A drop at y 1.2 is inside and keeps its spot; a drop at y 3.5 is
// above, keeps its x and sinks to the rug's own y of 1.
TEST_F(CharacterTest, AnAreaWithoutPointsKeepsTheCharacterOrLowersItOntoTheArea) {
    PlacingObjectData& rug = MakeArea("Rug", {-4.0f, 1.0f}, {3.0f, 1.0f}, 0, 15);
    CharacterManager& woman = MakeCharacter("Woman", {6.0f, -2.0f});
    CharacterManager& man = MakeCharacter("Man", {8.0f, -2.0f});
    Accept(woman, rug);
    Accept(man, rug);
    Begin();
    Drag({6.0f, -2.0f}, {-3.5f, 1.2f}, 0.6f);
    EXPECT_EQ(woman.gameObject().parent(), &rug.gameObject());
    EXPECT_NEAR(At(woman).x, -3.5f, 1e-3f);
    EXPECT_NEAR(At(woman).y, 1.2f, 1e-3f);
    EXPECT_EQ(woman.GetLowesetSortingOrder(), 15);

    Drag({8.0f, -2.0f}, {-4.5f, 3.5f}, 0.25f); // above the rug: found by the downward search
    EXPECT_EQ(man.gameObject().parent(), &rug.gameObject());
    EXPECT_GT(At(man).y, 1.0f);
    Run(0.4f);
    EXPECT_NEAR(At(man).y, 1.0f, 1e-3f);
    EXPECT_NEAR(At(man).x, -4.5f, 1e-3f);
}

// The woman takes part only because isInCharacterBar is cleared before the start. The offset is
// added to the depth before the multiplication by ten, so one step of offset moves a character by
// ten orders.
TEST_F(CharacterTest, TwoCharactersOnTopOfEachOtherGetOrdersInStepsOfTen) {
    CharacterManager& woman = MakeCharacter("Woman", {1.0f, -2.95f});
    CharacterManager& man = MakeCharacter("Man", {-5.0f, -2.0f});
    woman.isInCharacterBar = false; // she stands in the room
    Begin();
    engine::LogCapture log;
    Drag({-5.0f, -2.0f}, {1.02f, -2.96f}, 0.3f);
    EXPECT_TRUE(log.Contains("Character with character"));
    for (CharacterManager* c : {&woman, &man}) {
        EXPECT_EQ(c->GetLowesetSortingOrder() % 10, 0) << c->gameObject().name();
        EXPECT_EQ(c->gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    }
    // The walk runs from the last query result back: the woman (found first) gets offset 2.
    EXPECT_EQ(woman.GetLowesetSortingOrder(), (DepthValue(-2.95f) + 2) * 10);
    EXPECT_EQ(man.GetLowesetSortingOrder(), (DepthValue(-2.96f) + 1) * 10);
}

// The flag keeps its starting value here, so the drop beside the woman leaves her at 9, the order
// of her left arm and the lowest of 9, 10 and 11.
TEST_F(CharacterTest, CharactersInTheBarAreLeftOutOfTheSorting) {
    CharacterManager& woman = MakeCharacter("Woman", {1.0f, -2.95f}); // still counts as in the bar
    MakeCharacter("Man", {-5.0f, -2.0f});
    Begin();
    Drag({-5.0f, -2.0f}, {1.02f, -2.96f}, 0.3f);
    EXPECT_EQ(woman.GetLowesetSortingOrder(), 9);
}

TEST_F(CharacterTest, AnItemJustAboveTheCharacterSetsTheOrderItIsDrawnAbove) {
    // The man's own collider comes first in the query, so the pass over the vase is the last word.
    CharacterManager& man = MakeCharacter("Man", {-5.0f, -2.0f});
    Interactable& vase = MakeItem("Vase", {1.0f, -2.9f}, 200, {0.3f, 0.3f});
    Begin();
    engine::LogCapture log;
    Drag({-5.0f, -2.0f}, {1.0f, -3.0f}, 0.3f);
    EXPECT_TRUE(log.Contains("Charatcer with Interactable"));
    // The depth is taken from his y after the drop and added without the factor of ten that is
    // used between characters.
    EXPECT_EQ(man.GetLowesetSortingOrder(), vase.GetHighestSortingOrder() + DepthValue(At(man).y));
}

// One message belongs to the drop point and one to the start point. Since neither has ground
// below, nothing sorts the woman and she keeps the drag layer, while position and scale are back
// at their starting values.
TEST_F(CharacterTest, ARoomDragDroppedOnNothingIsResolvedOnceMoreFromItsStartAndStops) {
    floor->SetActive(false); // nothing anywhere below
    CharacterManager& woman = MakeCharacter("Woman", {-2.0f, 1.0f});
    Begin();
    engine::LogCapture log;
    Drag({-2.0f, 1.0f}, {5.0f, 3.0f}, 0.3f);
    EXPECT_EQ(Count(log, "Resetting the Character Position."), 2); // the second resolution found nothing too
    EXPECT_FALSE(woman.stopRecursion);
    EXPECT_EQ(woman.gameObject().parent(), nullptr);
    EXPECT_NEAR(At(woman).x, -2.0f, 1e-4f);
    EXPECT_NEAR(At(woman).y, 1.0f, 1e-4f);
    EXPECT_EQ(woman.gameObject().transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(woman.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Drag_Layer");
}

// The drop at x = 6 is past the end of the floor, but the start at x = -2 is above it, so the
// second try succeeds. That is why this case ends with a computed order and the Default layer.
TEST_F(CharacterTest, ARoomDragDroppedOnNothingSettlesWhereTheSecondResolutionFindsGround) {
    CharacterManager& woman = MakeCharacter("Woman", {-2.0f, -2.95f});
    floor->GetComponent<engine::BoxCollider2D>()->size = {6.0f, 1.0f}; // the floor ends at x = 3
    Begin();
    Drag({-2.0f, -2.95f}, {6.0f, 3.0f}, 0.3f);
    EXPECT_NEAR(At(woman).x, -2.0f, 1e-4f);
    EXPECT_EQ(woman.GetLowesetSortingOrder(), (DepthValue(-2.95f) + 1) * 10); // sorted where it stands
    EXPECT_EQ(woman.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
}

// One flag guards both arms: the first change sets it, and later ones are ignored until the reset.
// The orders start at 9, 10 and 11 for left arm, body and right arm. Raising the left arm to 12
// leaves the body's 10 as the lowest, so the right arm then goes to 9.
TEST_F(CharacterTest, ArmSortingRunsOnceUntilTheAnimatorValuesAreReset) {
    CharacterManager& woman = MakeCharacter("Woman", {0.0f, -2.0f});
    Begin();
    woman.ChangeLeftHandSorting(1);
    EXPECT_TRUE(woman.stopAnimationEvent);
    EXPECT_EQ(Arm(woman, "LeftArm_2")->sortingOrder, 12); // over the body: highest (11) + 1
    woman.ChangeRightHandSorting(0);
    EXPECT_EQ(Arm(woman, "RightArm_2")->sortingOrder, 11); // blocked by the shared flag
    woman.ResetMyAnimatorEventValues();
    woman.ChangeRightHandSorting(0);
    EXPECT_EQ(Arm(woman, "RightArm_2")->sortingOrder, 9); // under the body: lowest (10) - 1
}

TEST_F(CharacterTest, ArmSortingEventsComeFromTheAnimation) {
    std::string error;
    auto wave =
        engine::AnimationClip::FromJson(nlohmann::json::parse(R"({"name": "Wave", "length": 1.0, "events": [
            {"time": 0.1, "function": "ChangeLeftHandSorting", "int": 1},
            {"time": 0.5, "function": "ResetMyAnimatorEventValues"}]})"),
                                        "Wave", nullptr, error);
    ASSERT_TRUE(wave) << error;
    CharacterManager& woman = MakeCharacter("Woman", {0.0f, -2.0f});
    woman.GetComponent<engine::Animator>()->clips.push_back(wave);
    Begin();
    woman.GetComponent<engine::Animator>()->Play("Wave");
    Run(0.2f);
    EXPECT_EQ(Arm(woman, "LeftArm_2")->sortingOrder, 12);
    EXPECT_TRUE(woman.stopAnimationEvent);
    Run(0.4f);
    EXPECT_FALSE(woman.stopAnimationEvent);
}

} // namespace
} // namespace game::test

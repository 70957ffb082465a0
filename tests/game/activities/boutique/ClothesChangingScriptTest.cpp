#include "game/activities/boutique/ClothesChangingScript.h"

#include "game/input/CameraController.h"
#include "tests/game/activities/boutique/BoutiqueFixture.h"

namespace game::test {
namespace {

using ClothesChangingScriptTest = BoutiqueFixture;

// Presses on a rack of three, "n" for the next arrow and "p" for the previous one; one garment is
// shown after each, and the two arrows share the index.
struct PressCase {
    const char* name;
    const char* presses;
    int shown;
};
void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class ClothesChangingPressTest : public BoutiqueFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ClothesChangingPressTest, OneGarmentIsShownAndTheEndsWrap) {
    Rack rack = MakeRack("Rack", {0.0f, 1.0f}, true, 3);
    Begin();
    for (const char* p = GetParam().presses; *p; ++p) {
        (*p == 'n' ? rack.next : rack.previous)->OnMouseDown();
    }
    std::vector<bool> expected(3, false);
    expected[static_cast<std::size_t>(GetParam().shown)] = true;
    EXPECT_EQ(Shown(rack), expected);
    EXPECT_EQ(FemaleClothesChangingScript::startingPointOfEachList[0], GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Presses, ClothesChangingPressTest,
                         ::testing::Values(PressCase{"NextShowsTheNextOne", "n", 1},
                                           PressCase{"NextOnTheLastWrapsToTheFirst", "nnn", 0},
                                           PressCase{"PreviousOnTheFirstWrapsToTheLast", "p", 2},
                                           PressCase{"TheArrowsShareTheIndex", "nnp", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap on an arrow reaches it as the finger lifts: it clicks, steps, and leaves the camera free.
TEST_F(ClothesChangingScriptTest, ATapClicksAndStepsAndLeavesTheCameraFree) {
    Rack rack = MakeRack("Rack", {0.0f, 1.0f}, false, 2);
    Begin();
    Press({1.5f, 1.0f});
    Release();
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/snap.wav"});
    EXPECT_EQ(Shown(rack), (std::vector<bool>{false, true}));
    EXPECT_FALSE(CameraController::stop);
}

// The press itself holds the camera until its release, so that the tap does not scroll the room.
TEST_F(ClothesChangingScriptTest, ThePressHoldsTheCameraUntilTheRelease) {
    Rack rack = MakeRack("Rack", {0.0f, 1.0f}, false, 2);
    Begin();
    rack.next->OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    rack.next->OnMouseUp();
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(ClothesChangingScriptTest, AnArrowOfNoDirectionAndAnEmptyRackOnlyClick) {
    Rack rack = MakeRack("Rack", {0.0f, 1.0f}, true, 2);
    rack.next->direction = 2;
    Rack empty = MakeRack("Empty Rack", {0.0f, -2.0f}, false, 0);
    Begin();
    rack.next->OnMouseDown();
    empty.next->OnMouseDown();
    EXPECT_EQ(Shown(rack), (std::vector<bool>{true, false}));
    EXPECT_TRUE(MaleClothesChangingScript::startingPointOfEachList.empty());
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/snap.wav", "sounds/snap.wav"}));
}

TEST_F(ClothesChangingScriptTest, TheWomensAndTheMensRackCountOnTheirOwn) {
    Rack women = MakeRack("Women", {-3.0f, 1.0f}, true, 3);
    Rack men = MakeRack("Men", {3.0f, 1.0f}, false, 2);
    Begin();
    women.next->OnMouseDown();
    women.next->OnMouseDown();
    EXPECT_EQ(Shown(women), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shown(men), (std::vector<bool>{true, false}));
    ASSERT_FALSE(MaleClothesChangingScript::maxCountOfEachList.empty());
    EXPECT_EQ(MaleClothesChangingScript::maxCountOfEachList[0], 2);
    EXPECT_EQ(MaleClothesChangingScript::instance.get(), men.previous);
}

// The lists belong to the class and last for the run: the racks of a later visit append their own
// entries, and entry 0 (the first visit's) goes on counting, with the garment the room file brought
// back shown.
TEST_F(ClothesChangingScriptTest, ALaterVisitGoesOnFromTheIndexOfTheFirst) {
    Rack first = MakeRack("First Visit", {-3.0f, 1.0f}, true, 3);
    Begin();
    first.next->OnMouseDown();
    world.Destroy(*first.parent);
    world.Destroy(first.next->gameObject());
    world.Destroy(first.previous->gameObject());
    Frame();

    Rack later = MakeRack("Later Visit", {3.0f, 1.0f}, true, 3);
    later.garments[0]->gameObject().SetActive(false);
    later.garments[1]->gameObject().SetActive(true);
    Run(0.1f);
    EXPECT_EQ(FemaleClothesChangingScript::startingPointOfEachList.size(), 4u);
    later.next->OnMouseDown();
    EXPECT_EQ(Shown(later), (std::vector<bool>{false, false, true}));
}

// In a new run the lists start again from the scene's first garment, while the room's file brings
// back the one shown when the room was left: the rack goes on from the garment seen, never showing
// two at once.
TEST_F(ClothesChangingScriptTest, TheIndexFollowsTheGarmentTheRoomBroughtBack) {
    Rack rack = MakeRack("Rack", {0.0f, 1.0f}, true, 3);
    Begin();
    rack.garments[0]->gameObject().SetActive(false); // as the room's file restores it
    rack.garments[2]->gameObject().SetActive(true);
    rack.previous->OnMouseDown();
    EXPECT_EQ(Shown(rack), (std::vector<bool>{false, true, false}));
}

// A garment taken off the rack (hung on a hanger) leaves a gap in the rack: the next press goes on
// over it.
TEST_F(ClothesChangingScriptTest, AGarmentTakenOffTheRackLeavesAGap) {
    Rack rack = MakeRack("Rack", {0.0f, 1.0f}, true, 3);
    engine::GameObject& hanger = MakeObject("Hanger", {5.0f, 1.0f});
    Begin();
    rack.next->OnMouseDown();
    rack.next->OnMouseDown();
    rack.garments[2]->gameObject().SetParent(&hanger, true);
    rack.next->OnMouseDown();
    EXPECT_EQ(Shown(rack), (std::vector<bool>{true, false, true})); // the third still on its hanger
    EXPECT_EQ(FemaleClothesChangingScript::startingPointOfEachList[0], 0);
}

} // namespace
} // namespace game::test

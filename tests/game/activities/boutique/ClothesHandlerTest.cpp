#include "game/activities/boutique/ClothesHandler.h"

#include "tests/game/activities/boutique/BoutiqueFixture.h"

namespace game::test {
namespace {

constexpr const char* kActivityKey = "5. Boutique SceneActivityNotComplete";
constexpr const char* kKey = "FemaleCharacter 1 clothes";
constexpr const char* kWornKey = "FemaleCharacter 1 boutique dress";

// The woman in the boutique, in dress 0; dresses 1 to 3 are her new ones (entries 0 to 2 of
// `clothes`), and she ticks row 0.
class ClothesHandlerTest : public BoutiqueFixture {
protected:
    ClothesHandlerTest() {
        MakeBoutique();
        woman = &MakeFigure("FemaleCharacter 1", {-3.0f, -1.0f}, true);
        handler = &woman->gameObject().AddComponent<ClothesHandler>();
        for (int i = 1; i < 4; ++i) {
            handler->clothes.push_back(woman->arrayOfDress[static_cast<std::size_t>(i)]);
        }
        handler->taskNumber = 0;
    }
    void Wear(int dress) {
        woman->ChangeMyDressTo(dress);
        Run(0.1f);
    }

    CharacterManager* woman = nullptr;
    ClothesHandler* handler = nullptr;
};

// During the activity the first new dress is ticked and stored; later changes neither tick again
// nor change what is stored.
TEST_F(ClothesHandlerTest, DuringTheActivityTheFirstNewDressIsTickedOnceAndKept) {
    Begin();
    PlayIntro();
    Run(0.5f);
    EXPECT_FALSE(boutique->checklist.IsTaskDone(0));
    EXPECT_EQ(prefs().GetInt(kKey), 0);

    Wear(2);
    EXPECT_TRUE(boutique->checklist.IsTaskDone(0));
    EXPECT_TRUE(handler->found);
    EXPECT_EQ(prefs().GetInt(kKey), 1);
    TickAndClose();
    EXPECT_FALSE(boutique->checklist.isTaskComplete);

    Wear(3);
    Wear(0);
    EXPECT_FALSE(boutique->checklist.isTaskComplete); // no second report
    EXPECT_EQ(prefs().GetInt(kKey), 1);
}

// After the activity the stored dress follows the new dress worn; back in the dress she came in, she
// keeps the last one.
TEST_F(ClothesHandlerTest, AfterTheActivityTheStoredDressFollowsTheNewDressWorn) {
    prefs().SetInt(kActivityKey, 1);
    Begin();
    Wear(3);
    EXPECT_EQ(prefs().GetInt(kKey), 2);
    Wear(1);
    EXPECT_EQ(prefs().GetInt(kKey), 0);
    Wear(2);
    Wear(0);
    EXPECT_EQ(prefs().GetInt(kKey), 1);
    EXPECT_FALSE(boutique->checklist.IsTaskDone(0)); // nothing to tick in free play
}

// The key is written when the dress changes, not every frame.
TEST_F(ClothesHandlerTest, TheKeyIsWrittenWhenTheDressChanges) {
    prefs().SetInt(kActivityKey, 1);
    Begin();
    Wear(2);
    ASSERT_EQ(prefs().GetInt(kKey), 1);
    prefs().DeleteKey(kKey);
    Run(0.5f);
    EXPECT_FALSE(prefs().HasKey(kKey));
    Wear(3);
    EXPECT_EQ(prefs().GetInt(kKey), 2);
}

// She comes back into the room in the dress she wore when she left it; in a new visit of the
// activity, that new dress ticks her row.
TEST_F(ClothesHandlerTest, TheCharacterComesBackInTheDressSheLeftIn) {
    prefs().SetInt(kWornKey, 3);
    Begin();
    EXPECT_TRUE(IsShown(*woman, 3));
    EXPECT_FALSE(IsShown(*woman, 0));
    EXPECT_EQ(woman->currentDressNumber, 3);
    EXPECT_EQ(prefs().GetInt(kKey), 2);
    EXPECT_TRUE(boutique->checklist.IsTaskDone(0));

    Wear(1);
    EXPECT_EQ(prefs().GetInt(kWornKey), 1);
}

} // namespace
} // namespace game::test

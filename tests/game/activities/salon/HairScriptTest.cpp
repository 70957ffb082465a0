#include "game/activities/salon/HairScript.h"

#include "tests/game/activities/salon/SalonFixture.h"

namespace game::test {
namespace {

// Free play with the man seated on the hair chair and his hair wet (the head open).
class HairScriptTest : public SalonFixture {
protected:
    void SeatWetMan() {
        BeginFreePlay();
        PlaceOn(*hairChair->GetComponent<PlacingObjectData>(), man->gameObject());
        ColliderOf(HeadOf(*man))->setEnabled(true);
        Frame();
        head = HeadOf(*man)->GetComponent<HairScript>();
    }
    HairScript* head = nullptr;
};

TEST_F(HairScriptTest, TheShampooCarriedOntoTheHeadIsPouredAndOpensTheFoam) {
    SeatWetMan();
    Carry(At(*shampoo), At(*HeadOf(*man)));
    EXPECT_FALSE(ItemMover::selectedItem) << "the head takes the shampoo from the finger";
    EXPECT_TRUE(head->isShampooOn);
    EXPECT_FALSE(shampoo->GetComponent<Interactable>()->isAllowToDrag);
    Run(1.1f);
    EXPECT_NEAR(shampoo->transform().eulerAngles().z, 45.0f, 0.5f);
    EXPECT_TRUE(shampoo->child(0)->GetComponent<engine::ParticleSystem>()->isPlaying());
    Run(2.95f); // poured: the head sparkles as the bottle straightens
    EXPECT_TRUE(Played("lamp_on.wav"));
    Run(0.65f);
    EXPECT_TRUE(shampoo->GetComponent<Interactable>()->isAllowToDrag);
    EXPECT_FALSE(ColliderOf(HeadOf(*man))->enabled());
    EXPECT_TRUE(ColliderOf(FoamOf(*man))->enabled()) << "the hair may be rubbed";
}

// With the foam rinsed (useDryer), every entry of a dryer into the head starts one more run: going in
// twice dries in half the time of once. Dry, the man may get up.
struct EntriesCase {
    int entries;
    float notDryAt;
    float dryBy;
};
class DryerEntriesTest : public HairScriptTest, public ::testing::WithParamInterface<EntriesCase> {};

TEST_P(DryerEntriesTest, EachDryerEntryStartsOneMoreRun) {
    SeatWetMan();
    head->useDryer = true;
    const glm::vec2 into = At(*HeadOf(*man));
    Press(At(*dryers[0]));
    for (int i = 0; i < GetParam().entries; ++i) {
        MoveTo(into);
        MoveTo({2.0f, 3.0f});
    }
    Release();
    Run(GetParam().notDryAt);
    EXPECT_FALSE(man->isAllowToDrag);
    EXPECT_GT(head->counter, 0.0f);
    Run(GetParam().dryBy - GetParam().notDryAt);
    EXPECT_TRUE(man->isAllowToDrag);
    EXPECT_EQ(head->counter, 0.0f);
    EXPECT_FALSE(head->useDryer);
    EXPECT_FALSE(ColliderOf(HeadOf(*man))->enabled());
    EXPECT_TRUE(Played("sparkle.wav"));
}

INSTANTIATE_TEST_SUITE_P(Salon, DryerEntriesTest,
                         ::testing::Values(EntriesCase{1, 0.85f, 1.15f}, EntriesCase{2, 0.35f, 0.65f}),
                         [](const auto& info) { return std::to_string(info.param.entries); });

TEST_F(HairScriptTest, WhileTheSalonIsGuidedTheHeadTakesNothing) {
    SeatWetMan();
    prefs().SetInt("3. Saloon SceneActivityNotComplete", 0);
    head->useDryer = true;
    Carry(At(*shampoo), At(*HeadOf(*man)));
    EXPECT_FALSE(head->isShampooOn);
    Run(0.5f);
    Carry(At(*dryers[0]), At(*HeadOf(*man)));
    Run(1.5f);
    EXPECT_EQ(head->counter, 0.0f);
    EXPECT_TRUE(head->useDryer);
}

} // namespace
} // namespace game::test

#include "game/activities/boutique/CrownHandler.h"

#include "engine/physics/Collider2D.h"
#include "game/input/PlacingObjectData.h"
#include "tests/game/activities/boutique/BoutiqueFixture.h"

namespace game::test {
namespace {

constexpr const char* kActivityKey = "5. Boutique SceneActivityNotComplete";

// Two heads (areas with one point, each with a crown handler ticking row 2) and, on a stand, a crown
// and a hat that go on either head.
class CrownHandlerTest : public BoutiqueFixture {
protected:
    CrownHandlerTest() {
        MakeBoutique();
        for (int i = 0; i < 2; ++i) {
            PlacingObjectData& head =
                MakeArea("Head" + std::to_string(i), {-4.0f + 8.0f * i, 1.0f}, {1.0f, 1.0f}, 1);
            heads[i] = &head;
            handlers[i] = &head.gameObject().AddComponent<CrownHandler>();
            handlers[i]->taskNumber = 2;
        }
        crown = &MakeItem("Crown", {0.0f, 1.0f}, 5, {0.8f, 0.6f});
        crown->gameObject().setTag("crown");
        hat = &MakeItem("Hat", {0.0f, -2.0f}, 5, {0.8f, 0.6f});
        hat->gameObject().setTag("hat");
        for (Interactable* item : {crown, hat}) {
            Accept(*item, *heads[0]);
            Accept(*item, *heads[1]);
        }
    }
    void PutOn(Interactable& item, int head) {
        const glm::vec3 from = item.transform().position();
        const glm::vec3 to = heads[head]->transform().position();
        Drag({from.x, from.y}, {to.x, to.y}, 0.5f);
    }
    engine::GameObject* OnHead(int head) const {
        engine::GameObject* point = heads[head]->arrayOfPoints[0].get();
        return point->childCount() > 0 ? point->child(0) : nullptr;
    }

    PlacingObjectData* heads[2] = {};
    CrownHandler* handlers[2] = {};
    Interactable* crown = nullptr;
    Interactable* hat = nullptr;
};

// Only a crown, and only while the activity runs, ticks the row.
struct TickCase {
    const char* name;
    bool guided;
    bool theCrown;
    bool ticks;
};
void PrintTo(const TickCase& c, std::ostream* out) {
    *out << c.name;
}

class CrownHandlerTickTest : public CrownHandlerTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(CrownHandlerTickTest, ACrownOnAHeadTicksOnlyDuringTheActivity) {
    if (!GetParam().guided) {
        prefs().SetInt(kActivityKey, 1);
    }
    Begin();
    PlayIntro();
    PutOn(GetParam().theCrown ? *crown : *hat, 0);
    EXPECT_EQ(OnHead(0), &(GetParam().theCrown ? crown : hat)->gameObject());
    EXPECT_EQ(boutique->checklist.IsTaskDone(2), GetParam().ticks);
    EXPECT_EQ(handlers[0]->taskComplete, GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Placements, CrownHandlerTickTest,
                         ::testing::Values(TickCase{"CrownDuringTheActivity", true, true, true},
                                           TickCase{"HatDuringTheActivity", true, false, false},
                                           TickCase{"CrownInFreePlay", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once a visit: the crown moved to the other head (or put back on the first) does not tick again.
TEST_F(CrownHandlerTest, TheCrownTicksOnceAVisit) {
    Begin();
    PlayIntro();
    PutOn(*crown, 0);
    ASSERT_TRUE(boutique->checklist.IsTaskDone(2));
    TickAndClose();
    PutOn(*crown, 1);
    Run(1.5f);
    EXPECT_EQ(OnHead(1), &crown->gameObject());
    EXPECT_FALSE(boutique->checklist.isTaskComplete);
    EXPECT_FALSE(handlers[1]->taskComplete);
}

// What is put on a head is kept as an invisible, untouchable copy that lasts across scene loads;
// the next thing put on a head replaces it.
TEST_F(CrownHandlerTest, WhatIsPutOnAHeadIsCarriedAsAnInvisibleCopy) {
    Begin();
    PutOn(*crown, 0);
    ASSERT_TRUE(CrownHandler::tmp);
    engine::GameObject& copy = *CrownHandler::tmp;
    EXPECT_NE(&copy, &crown->gameObject());
    EXPECT_EQ(copy.name(), "Crown");
    EXPECT_EQ(copy.tag(), "crown");
    EXPECT_TRUE(copy.persistent());
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_NEAR(glm::length(copy.transform().position()), 0.0f, 1e-4f);
    EXPECT_EQ(copy.GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    EXPECT_FALSE(copy.GetComponent<engine::Collider2D>()->enabled());

    engine::Handle<engine::GameObject> first(&copy);
    PutOn(*hat, 1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(CrownHandler::tmp);
    EXPECT_EQ(CrownHandler::tmp->name(), "Hat");
}

// Taking the crown off the head forgets it.
TEST_F(CrownHandlerTest, TakingTheCrownOffForgetsTheCopy) {
    Begin();
    PutOn(*crown, 0);
    ASSERT_TRUE(CrownHandler::tmp);
    Drag({-4.0f, 1.0f}, {0.0f, -4.0f}, 0.5f);
    EXPECT_EQ(OnHead(0), nullptr);
    EXPECT_FALSE(CrownHandler::tmp);
}

} // namespace
} // namespace game::test

#include "game/activities/shop/BoxLidScript.h"

#include "engine/core/Prefs.h"
#include "game/ProjectSettings.h"
#include "game/activities/checklist/ActivityKey.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

// The cake box in the bakery: the box with its inside (a cake on the inside's point), the lid's
// place with the lid's point, the ribbon and the money hidden, the register shut.
class BoxLidScriptTest : public RoomFixture, public ::testing::WithParamInterface<int> {
protected:
    BoxLidScriptTest() : RoomFixture(std::string(scenes::kCakeBakery)) {
        box = &MakeObject("Cake Box", {0.0f, 0.0f});
        inside = &MakeArea("Inside", {0.0f, 0.0f}, {1.5f, 1.0f}, 1, 20, box);
        cake = &MakeItem("Cake", {0.0f, 0.0f}, 21, {1.0f, 0.8f}, inside->arrayOfPoints[0].get());
        lidPlace = &MakeArea("Lid Place", {0.0f, 0.8f}, {1.6f, 0.5f}, 1, 30);
        lid = &MakeItem("Cake Box Lid", {3.0f, 0.0f}, 30, {1.6f, 0.4f});
        ribbon = &MakeObject("Ribbon", {0.0f, 0.8f});
        ribbon->SetActive(false);
        money = &MakeObject("Money", {-3.0f, 0.0f});
        money->SetActive(false);
        cashRegister = &MakeObject("Cash Register", {-3.0f, 2.0f});
        AddBox(*cashRegister, {1.0f, 1.0f}).setEnabled(false);
        auto& script = lidPlace->gameObject().AddComponent<BoxLidScript>();
        script.boxObject = box;
        script.ribbon = ribbon;
        script.money = money;
        script.cashRegister = cashRegister;
    }
    engine::GameObject* box = nullptr;
    PlacingObjectData* inside = nullptr;
    Interactable* cake = nullptr;
    PlacingObjectData* lidPlace = nullptr;
    Interactable* lid = nullptr;
    engine::GameObject* ribbon = nullptr;
    engine::GameObject* money = nullptr;
    engine::GameObject* cashRegister = nullptr;
};

// The lid closes the box only once the bakery's activity is done (its key reads 1): the cake and the
// lid stay put, the ribbon and the money show, the register opens. During the activity (0, or
// anything but 1) the bakery's controller handles the box and the lid's place does nothing.
TEST_P(BoxLidScriptTest, TheLidClosesTheBoxOnlyInFreePlay) {
    const int key = GetParam();
    world.service<engine::Prefs>().SetInt(ActivityKey(scenes::kCakeBakery), key);
    Begin();
    PlaceOn(*lidPlace, lid->gameObject());
    const bool closes = key == 1;
    EXPECT_EQ(cake->isAllowToDrag, !closes);
    EXPECT_EQ(lid->isAllowToDrag, !closes);
    EXPECT_EQ(ribbon->activeSelf(), closes);
    EXPECT_EQ(money->activeSelf(), closes);
    EXPECT_EQ(cashRegister->GetComponent<engine::Collider2D>()->enabled(), closes);
}

INSTANTIATE_TEST_SUITE_P(ActivityKey, BoxLidScriptTest, ::testing::Values(0, 1, 2));

} // namespace
} // namespace game::test

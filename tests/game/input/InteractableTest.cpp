#include "engine/core/Layers.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "tests/game/input/RoomFixture.h"

namespace game::test {
namespace {

class InteractableTest : public RoomFixture {
protected:
    // An item whose root is drawn at `rootOrder` with parts at the given orders; returns the item.
    Interactable& ItemWithParts(int rootOrder, std::initializer_list<int> partOrders) {
        Interactable& item = MakeItem("Plate", {0.0f, 0.0f}, rootOrder);
        int i = 0;
        for (int order : partOrders) {
            AddSprite(MakeObject("Part" + std::to_string(i++), {0.0f, 0.0f}, &item.gameObject()), order);
        }
        return item;
    }
};

TEST_F(InteractableTest, CreationRecordsStartAndPutsTheItemOnTheInteractableLayer) {
    engine::GameObject& shelf = MakeObject("Shelf", {1.0f, 1.0f});
    Interactable& item = MakeItem("Cup", {2.0f, 3.0f}, 4, {0.8f, 1.0f}, &shelf);
    item.gameObject().transform().setLocalScale({2.0f, 2.0f, 1.0f});
    Begin();
    EXPECT_EQ(item.gameObject().layer(), engine::Layers::NameToLayer("InteractableObject"));
    EXPECT_EQ(item.originalPosition, glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(item.initParent.get(), &shelf);
    EXPECT_EQ(item.initSortingOrder, 4);
    // The first renderer's drawn width, scale included.
    EXPECT_FLOAT_EQ(item.boundsArea, 1.6f);
}

TEST_F(InteractableTest, PlaceOrderShiftsEveryPartAndKeepsTheirOrder) {
    Interactable& item = ItemWithParts(3, {5, 4});
    Begin();
    item.ChangeMySortingOrderAccordingToPlace(10, "Default");
    std::vector<int> orders;
    for (auto* r : item.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        orders.push_back(r->sortingOrder);
        EXPECT_EQ(r->sortingLayerName, "Default");
    }
    EXPECT_EQ(orders, (std::vector<int>{10, 12, 11}));
}

TEST_F(InteractableTest, SortingQueriesIncludeInactivePartsAndSkinnedMeshes) {
    Interactable& item = ItemWithParts(3, {5});
    engine::GameObject& hidden = MakeObject("Hidden", {0.0f, 0.0f}, &item.gameObject());
    AddSprite(hidden, 9);
    engine::GameObject& arm = MakeObject("Arm", {0.0f, 0.0f}, &item.gameObject());
    arm.AddComponent<engine::SkinnedSpriteMesh>().sortingOrder = -2;
    hidden.SetActive(false);
    Begin();
    EXPECT_EQ(item.GetHighestSortingOrder(), 9);
    EXPECT_EQ(item.GetLowesetSortingOrder(), -2);

    item.ChangeMySortingOrderAccordingToPlace(0, "Default_Layer");
    EXPECT_EQ(hidden.GetComponent<engine::SpriteRenderer>()->sortingOrder, 11);
    EXPECT_EQ(arm.GetComponent<engine::SkinnedSpriteMesh>()->sortingOrder, 0);
    EXPECT_EQ(arm.GetComponent<engine::SkinnedSpriteMesh>()->sortingLayerName, "Default_Layer");
}

TEST_F(InteractableTest, ResetMePutsTheItemBackAsItWasCreated) {
    engine::GameObject& shelf = MakeObject("Shelf", {1.0f, 1.0f});
    Interactable& item = MakeItem("Cup", {2.0f, 3.0f}, 4, {1.0f, 1.0f}, &shelf);
    item.isAllowToDrag = false;
    item.gameObject().transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f});
    Begin();
    // What an item goes through: taken, moved, scaled, re-ordered, made draggable.
    engine::GameObject& chair = MakeObject("Chair", {-4.0f, -2.0f});
    item.gameObject().SetParent(&chair, true);
    item.gameObject().transform().setPosition({-4.0f, -2.0f, 0.0f});
    item.gameObject().transform().setLocalScale({0.4f, 0.4f, 0.4f});
    item.gameObject().transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    item.ChangeMySortingOrderAccordingToPlace(200, "Drag_Layer");
    item.isAllowToDrag = true;

    item.ResetMe();
    EXPECT_EQ(item.gameObject().parent(), &shelf);
    EXPECT_EQ(item.gameObject().transform().localPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(item.gameObject().transform().localScale(), glm::vec3(1.0f));
    EXPECT_NEAR(item.gameObject().transform().eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_FALSE(item.isAllowToDrag);
    EXPECT_EQ(item.GetLowesetSortingOrder(), 4);
    EXPECT_EQ(item.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
}

TEST_F(InteractableTest, TouchEventsReachEverySubscriberInOrder) {
    Interactable& item = MakeItem("Cup", {0.0f, 0.0f});
    Begin();
    std::vector<int> calls;
    item.StartAction(); // no subscriber: nothing to raise
    item.OnTouchDown.Add(this, 1, [&] { calls.push_back(1); });
    item.OnTouchDown.Add(this, 2, [&] { calls.push_back(2); });
    item.OnTouchEnded.Add(this, 3, [&] { calls.push_back(3); });
    item.StartAction();
    item.EndAction();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace game::test

/*
 * Checks the areas that items are placed on: the sorting order they hand to a placed item, the
 * points they collect, the event they raise and the loop sound they play. Settings such as manual
 * mode, auto-get and loop type are made before Begin, since enabling and the first frame act on
 * them. The order is worked out on enable and again at each drop. The later tests drag a real item
 * onto an area, so they also pass through the item's own acceptance list.
 */
#include "game/input/PlacingObjectData.h"

#include "engine/render/SkinnedSpriteMesh.h"
#include "game/input/PlacedEventSubscription.h"
#include "support/RoomFixture.h"

#include <optional>

namespace game::test {
namespace {

// One row of the reference rule. An empty optional means that kind of reference is never assigned
// to the area, which differs from a reference whose order is 0.
struct ReferenceCase {
    const char* what;
    bool manual;
    std::optional<int> spriteOrder;
    std::optional<int> meshOrder;
    int expected;

    friend void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.what; }
};

class AreaOrderTest : public RoomFixture, public ::testing::WithParamInterface<ReferenceCase> {};

// The result is the reference's order plus one: a sprite at 7 gives 8, and a mesh at 20 gives 21
// even with the sprite present. In manual mode, or without a reference, the area keeps the 4 it
// was made with.
TEST_P(AreaOrderTest, PlacedItemsAreDrawnJustAboveTheReference) {
    const ReferenceCase& c = GetParam();
    PlacingObjectData& area = MakeArea("Table", {0.0f, 0.0f}, {3.0f, 1.0f}, 1, 4);
    area.isManualMode = c.manual;
    if (c.spriteOrder) {
        area.objectForReference_SP = &AddSprite(MakeObject("Top", {0.0f, 0.0f}), *c.spriteOrder);
    }
    if (c.meshOrder) {
        auto& mesh = MakeObject("Cloth", {0.0f, 0.0f}).AddComponent<engine::SkinnedSpriteMesh>();
        mesh.sortingOrder = *c.meshOrder;
        area.objectForReference_SMI = &mesh;
    }
    Begin();
    EXPECT_EQ(area.sortingOrderOfPlacingObject, c.expected) << c.what; // set when enabled
    // Asks again through the getter, which must agree with the stored value and not add one a
    // second time.
    EXPECT_EQ(area.getSortingOrderToPlace(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, AreaOrderTest,
                         ::testing::Values(ReferenceCase{"sprite only", false, 7, std::nullopt, 8},
                                           ReferenceCase{"both: the mesh decides", false, 7, 20, 21},
                                           ReferenceCase{"mesh only", false, std::nullopt, 20, 21},
                                           ReferenceCase{"no reference keeps the value", false, std::nullopt,
                                                         std::nullopt, 4},
                                           ReferenceCase{"manual ignores references", true, 7, 20, 4}));

class PlacingObjectDataTest : public RoomFixture {};

TEST_F(PlacingObjectDataTest, OrderFollowsTheReferenceAtEachDrop) {
    PlacingObjectData& area = MakeArea("Table", {0.0f, -1.0f}, {3.0f, 1.0f}, 1);
    area.isManualMode = false;
    engine::SpriteRenderer& top = AddSprite(MakeObject("Top", {0.0f, -1.0f}), 7);
    area.objectForReference_SP = &top;
    Interactable& cup = MakeItem("Cup", {5.0f, 2.0f}, 0);
    Accept(cup, area);
    Begin();
    // Changed after Begin, when the area had already worked out 7 + 1 = 8. The cup ending at 41
    // shows that the drop reads the reference afresh.
    top.sortingOrder = 40;
    Drag({5.0f, 2.0f}, {0.0f, -1.0f});
    EXPECT_EQ(cup.GetLowesetSortingOrder(), 41);
}

// A listener on the area's object: what every prop that reacts to a placed item is made of.
class PlacedProbe : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> points;
    // Subscribing here and unsubscribing in OnDisable ties the subscription to the enabled state,
    // so turning the component off and on leaves one subscription, not two.
    void OnEnable() override {
        placed_.Subscribe(*this, [this](engine::GameObject* p) { points.push_back(p); });
    }
    void OnDisable() override { placed_.Unsubscribe(); }

private:
    PlacedEventSubscription placed_;
};

// Two probes share one object, and only the second is switched off for the middle event. The first
// hears all three, the second the first and last; a leftover subscription would raise its count to
// 3.
TEST_F(PlacingObjectDataTest, ListenersHearPlacedItemsOnlyWhileEnabled) {
    PlacingObjectData& table = MakeArea("Table", {0.0f, -1.0f}, {3.0f, 1.0f}, 2);
    auto& first = table.gameObject().AddComponent<PlacedProbe>();
    auto& second = table.gameObject().AddComponent<PlacedProbe>();
    Begin();
    engine::GameObject* point = table.arrayOfPoints[0].get();
    table.PlayObjectPlacedEvent(point);
    second.setEnabled(false);
    table.PlayObjectPlacedEvent(point);
    second.setEnabled(true);
    table.PlayObjectPlacedEvent(point);
    EXPECT_EQ(first.points.size(), 3u);
    EXPECT_EQ(second.points.size(), 2u); // nothing while disabled, and one subscription after re-enabling
}

TEST_F(PlacingObjectDataTest, AutoGetTakesTheDirectChildrenInOrder) {
    PlacingObjectData& shelf = MakeArea("Shelf", {0.0f, 0.0f}, {4.0f, 1.0f}, 0);
    shelf.isAutoGet = true;
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < 4; ++i) {
        children.push_back(
            &MakeObject("Spot" + std::to_string(i), {static_cast<float>(i), 0.0f}, &shelf.gameObject()));
    }
    // A grandchild, which must not be collected: the shelf still has to end up with four points.
    MakeObject("Deeper", {0.0f, 0.0f}, children[0]);
    PlacingObjectData& empty = MakeArea("Empty", {0.0f, 3.0f}, {1.0f, 1.0f}, 0);
    empty.isAutoGet = true;
    // Auto-get replaces the list and does not add to it, so an area without children ends with no
    // points even though one was set by hand.
    empty.arrayOfPoints.emplace_back(&MakeObject("Elsewhere", {0.0f, 0.0f})); // replaced
    Begin();
    ASSERT_EQ(shelf.arrayOfPoints.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shelf.arrayOfPoints[i].get(), children[i]);
    }
    EXPECT_TRUE(empty.arrayOfPoints.empty());
}

// The collider becomes a trigger during start-up and not in the scene setup. An audio source is
// missing here because the area was not marked as looping.
TEST_F(PlacingObjectDataTest, FirstFrameMakesTheColliderATrigger) {
    PlacingObjectData& area = MakeArea("Table", {0.0f, 0.0f}, {3.0f, 1.0f}, 1);
    Begin();
    ASSERT_TRUE(area.myCollider2D);
    EXPECT_TRUE(area.myCollider2D->isTrigger);
    EXPECT_FALSE(area.myAudioSource); // no loop sound asked for
}

// Two handlers share one owner and differ by id, so removing id 1 leaves id 2 subscribed. The
// expected three calls are two from the second event and one from the third.
TEST_F(PlacingObjectDataTest, PlacedEventGoesToSubscribersInOrderAndOnlyToThem) {
    PlacingObjectData& area = MakeArea("Table", {0.0f, 0.0f}, {3.0f, 1.0f}, 1);
    Begin();
    area.PlayObjectPlacedEvent(area.arrayOfPoints[0].get()); // nobody listens: nothing happens
    std::vector<std::pair<int, engine::GameObject*>> calls;
    area.OnObjectPlaced.Add(this, 1, [&](engine::GameObject* p) { calls.emplace_back(1, p); });
    area.OnObjectPlaced.Add(this, 2, [&](engine::GameObject* p) { calls.emplace_back(2, p); });
    area.PlayObjectPlacedEvent(area.arrayOfPoints[0].get());
    area.OnObjectPlaced.Remove(this, 1);
    // A null point is passed on as it is, so handlers have to cope with one.
    area.PlayObjectPlacedEvent(nullptr);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], std::make_pair(1, area.arrayOfPoints[0].get()));
    EXPECT_EQ(calls[1], std::make_pair(2, area.arrayOfPoints[0].get()));
    EXPECT_EQ(calls[2], std::make_pair(2, static_cast<engine::GameObject*>(nullptr)));
}

TEST_F(PlacingObjectDataTest, DisabledAreaIsPassedOver) {
    MakeGround("Floor", {0.0f, -3.0f});
    PlacingObjectData& area = MakeArea("Table", {0.0f, -1.0f}, {3.0f, 1.0f}, 1);
    Interactable& cup = MakeItem("Cup", {5.0f, 2.0f}, 0);
    Accept(cup, area);
    Begin();
    // Disabled after Begin, so the area is fully set up and the cup accepts it; only the enabled
    // state keeps the cup from being placed. The cup stays without a parent and falls to the floor
    // at -3.
    area.setEnabled(false);
    Drag({5.0f, 2.0f}, {0.0f, -1.0f});
    EXPECT_EQ(cup.gameObject().parent(), nullptr);
    EXPECT_NEAR(cup.gameObject().transform().position().y, -3.0f, 1e-4f);
}

TEST_F(PlacingObjectDataTest, LoopingAreaSoundPlaysOnTheAreasSource) {
    PlacingObjectData& basin = MakeArea("Basin", {0.0f, -1.0f}, {3.0f, 1.0f}, 1);
    basin.isLoopType = true;
    basin.arrayOfObjectPlacedSounds = {Clip("water_pour.ogg")};
    Interactable& cup = MakeItem("Cup", {5.0f, 2.0f});
    Accept(cup, basin);
    Begin();
    // The source must exist before the first drop, and the assertion stops the test here because
    // the lines below dereference it.
    ASSERT_TRUE(basin.myAudioSource);
    Drag({5.0f, 2.0f}, {0.0f, -1.0f}, 0.1f);
    EXPECT_TRUE(basin.myAudioSource->isPlaying());
    EXPECT_EQ(basin.myAudioSource->clip->path, "sounds/water_pour.ogg");
    basin.StopLoopSound();
    EXPECT_FALSE(basin.myAudioSource->isPlaying());
}

} // namespace
} // namespace game::test

/*
 * Verifies the transform hierarchy: how a local position, rotation and scale combine with the
 * parent's, and how parents and sibling places change. World values are read back through the
 * child after its parent or its own world position was set, which also exercises the way back from
 * world to local. Reparenting is run over a table of parent poses, once keeping the world pose and
 * then with no parent at all. Positions and scales are compared with a tolerance, since they pass
 * through rotations in floating point.
 */
#include "engine/core/Transform.h"

#include "engine/core/World.h"
#include "support/ExpectNear.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using support::ExpectNear;

// Rotations are compared by what they do to a vector, since q and -q are the same rotation with
// different components.
glm::vec3 Rotate(const glm::quat& q, const glm::vec3& v) {
    return q * v;
}

class TransformTest : public support::WorldFixture {};

TEST_F(TransformTest, WorldFollowsParentPositionRotationAndScale) {
    auto& parent = Make("Parent");
    auto& child = Make("Child", &parent);
    parent.transform().SetLocal({1, 2, 0}, engine::QuatFromEuler({0, 0, 90}), {2, 2, 1});
    child.transform().setLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1,0,0) doubled is (2,0,0), turned 90 degrees about
    // z is (0,2,0), and moved by (1,2,0) is (1,4,0).
    ExpectNear(child.transform().position(), {1, 4, 0});
    EXPECT_NEAR(child.transform().eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(child.transform().lossyScale(), {2, 2, 1});

    child.transform().setPosition({-1, 2, 5});
    ExpectNear(child.transform().position(), {-1, 2, 5});
    // The same steps backwards: (-1,2,5) less (1,2,0) is (-2,0,5), turned back by 90 degrees is
    // (0,2,5), and halved in x and y is (0,1,5).
    ExpectNear(child.transform().localPosition(), {0, 1, 5});

    const auto before = child.transform().version();
    parent.transform().setLocalPosition({0, 0, 0});
    EXPECT_NE(child.transform().version(), before) << "moving a parent changes its children's version";
    // The local (0,1,5) is kept, so with the parent at the origin it scales to (0,2,5) and turns
    // to (-2,0,5).
    ExpectNear(child.transform().position(), {-2, 0, 5});
    const auto unrelated = child.transform().version();
    Make("Other").transform().setLocalPosition({9, 9, 9});
    EXPECT_EQ(child.transform().version(), unrelated);
}

struct ReparentCase {
    const char* what;
    glm::vec3 oldParentPos, oldParentEuler, oldParentScale;
    glm::vec3 newParentPos, newParentEuler, newParentScale;
};

class Reparent : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparent, KeepsWorldPositionRotationAndScale) {
    const ReparentCase& c = GetParam();
    auto& a = Make("A");
    auto& b = Make("B");
    auto& item = Make("Item", &a);
    a.transform().SetLocal(c.oldParentPos, engine::QuatFromEuler(c.oldParentEuler), c.oldParentScale);
    b.transform().SetLocal(c.newParentPos, engine::QuatFromEuler(c.newParentEuler), c.newParentScale);
    // Only the item is scaled unevenly in x and y. The parents have equal x and y scales and turn
    // about z alone, so no shear arises and the world pose can be written as position, rotation
    // and scale again.
    item.transform().SetLocal({0.5f, -1, 0}, engine::QuatFromEuler({0, 0, 20}), {1, 1.5f, 1});
    const glm::vec3 pos = item.transform().position();
    const glm::quat rot = item.transform().rotation();
    const glm::vec3 scale = item.transform().lossyScale();

    // With true the item's local values are worked out anew under B, so that the world pose
    // recorded above stays.
    item.SetParent(&b, true);
    EXPECT_EQ(item.parent(), &b);
    ExpectNear(item.transform().position(), pos, c.what);
    ExpectNear(Rotate(item.transform().rotation(), {1, 0, 0}), Rotate(rot, {1, 0, 0}), c.what);
    ExpectNear(item.transform().lossyScale(), scale, c.what);

    item.SetParent(nullptr, true);
    ExpectNear(item.transform().position(), pos, c.what);
    // Without a parent local and world scale are the same, so the local one must equal the
    // recorded world scale.
    ExpectNear(item.transform().localScale(), scale, c.what);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reparent,
    ::testing::Values(
        ReparentCase{"translated", {1, 1, 0}, {0, 0, 0}, {1, 1, 1}, {-3, 2, 0}, {0, 0, 0}, {1, 1, 1}},
        ReparentCase{"rotated", {1, 1, 0}, {0, 0, 45}, {1, 1, 1}, {0, 0, 0}, {0, 0, -90}, {1, 1, 1}},
        ReparentCase{"scaled", {0, 0, 0}, {0, 0, 0}, {2, 2, 1}, {1, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 1}},
        ReparentCase{"all", {2, -1, 0}, {0, 0, 30}, {3, 3, 1}, {-1, 4, 0}, {0, 0, 150}, {0.25f, 0.25f, 1}}));

TEST_F(TransformTest, ReparentWithoutKeepingTheWorldPositionKeepsTheLocalOne) {
    auto& a = Make("A");
    a.transform().setLocalPosition({5, 0, 0});
    auto& item = Make("Item");
    item.transform().setLocalPosition({1, 1, 0});
    item.SetParent(&a, false);
    ExpectNear(item.transform().localPosition(), {1, 1, 0});
    // The local (1,1,0) is now measured from A at (5,0,0).
    ExpectNear(item.transform().position(), {6, 1, 0});
}

TEST_F(TransformTest, ReparentUnderOwnDescendantIsRefused) {
    auto& a = Make("A");
    auto& b = Make("B", &a);
    // This would close a loop of parents; the call changes neither link.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, SiblingOrderFollowsCreationAndSetSiblingIndex) {
    auto& parent = Make("Parent");
    auto& a = Make("A", &parent);
    auto& b = Make("B", &parent);
    auto& c = Make("C", &parent);
    EXPECT_EQ(b.siblingIndex(), 1);
    // The order becomes C, A, B; moving A to the end next makes it C, B, A.
    c.SetSiblingIndex(0);
    EXPECT_EQ(parent.child(0), &c);
    EXPECT_EQ(parent.child(1), &a);
    a.SetSiblingIndex(99); // clamped to the last place
    EXPECT_EQ(parent.child(2), &a);
    auto& outside = Make("Outside");
    outside.SetParent(&parent);
    EXPECT_EQ(outside.siblingIndex(), 3) << "a new child goes last";
    EXPECT_EQ(parent.transform().child(0), &c.transform());
    // Child order and lookup by name are shared: the transform's versions lead to the transforms
    // of the same objects.
    EXPECT_EQ(parent.transform().Find("B"), &b.transform());
}

} // namespace

/*
 * Checks what World::Instantiate copies and how it treats references. A handle to something inside
 * the template must lead to the matching object or component in the copy, while a handle to
 * anything outside keeps its target. Fields, active state and enabled state are in place before
 * the copy wakes, so its Awake can rely on them. The tests build a template, clear the log of its
 * own wake-up, then copy it and compare.
 */
#include "engine/core/World.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using support::Probe;

class InstantiateTest : public support::WorldFixture {};

TEST_F(InstantiateTest, ReferencesInsideTheTemplatePointIntoTheCopyOutsideOnesStay) {
    auto& outside = Make("Outside");
    auto& original = Make("Template");
    original.setTag("Item");
    original.transform().setLocalPosition({1, 2, 0});
    auto& point = Make("Point0", &original);
    auto& hidden = Make("Hidden", &original);
    hidden.SetActive(false);
    auto& rootProbe = original.AddComponent<Probe>();
    auto& pointProbe = point.AddComponent<Probe>();
    // The references cover both directions, parent to child and back, and point at objects as well
    // as components. The list mixes the template itself, an outside object and an inactive child.
    rootProbe.target = &point;
    rootProbe.other = &pointProbe;
    rootProbe.targets = {&original, &outside, &hidden};
    rootProbe.count = 4;
    rootProbe.label = "copy";
    pointProbe.target = &outside;
    pointProbe.other = &rootProbe;
    pointProbe.setEnabled(false);

    Probe::Events().clear();
    engine::GameObject& copy = world().Instantiate(original);
    EXPECT_EQ(copy.name(), "Template");
    EXPECT_EQ(copy.tag(), "Item");
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 0));
    ASSERT_EQ(copy.childCount(), 2);
    engine::GameObject* copyPoint = copy.child(0);
    engine::GameObject* copyHidden = copy.child(1);
    EXPECT_FALSE(copyHidden->activeSelf());

    auto* copyRoot = copy.GetComponent<Probe>();
    auto* copyPointProbe = copyPoint->GetComponent<Probe>();
    ASSERT_TRUE(copyRoot && copyPointProbe);
    EXPECT_EQ(copyRoot->count, 4);
    EXPECT_EQ(copyRoot->target.get(), copyPoint);
    EXPECT_EQ(copyRoot->other.get(), copyPointProbe);
    ASSERT_EQ(copyRoot->targets.size(), 3u);
    EXPECT_EQ(copyRoot->targets[0].get(), &copy);
    EXPECT_EQ(copyRoot->targets[1].get(), &outside);
    EXPECT_EQ(copyRoot->targets[2].get(), copyHidden);
    EXPECT_EQ(copyPointProbe->target.get(), &outside);
    EXPECT_EQ(copyPointProbe->other.get(), copyRoot);
    EXPECT_FALSE(copyPointProbe->enabled());
    // The template's probe woke before its target was set, so this name can only come from the
    // copy's own Awake.
    EXPECT_EQ(copyRoot->targetAtAwake, "Point0") << "fields are copied before the copy wakes";
    // The copied label already shows in the first event. Point0 gets no OnEnable because its probe
    // was copied as disabled.
    EXPECT_EQ(Probe::Events(), (std::vector<std::string>{"copy:Awake", "copy:OnEnable", "Point0:Awake"}));
    EXPECT_EQ(rootProbe.target.get(), &point) << "the template is untouched";
}

TEST_F(InstantiateTest, CopyAtAPositionUnderAParent) {
    auto& parent = Make("Parent");
    parent.transform().setLocalPosition({10, 0, 0});
    auto& original = Make("Cake");
    // Position and rotation are given in world space. The parent stands at x = 10, so taking 1 as
    // a local value would put the copy at x = 11.
    engine::GameObject& copy =
        world().Instantiate(original, {1, 1, 0}, engine::QuatFromEuler({0, 0, 90}), &parent);
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_NEAR(copy.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(copy.transform().eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(InstantiateTest, CopyOfAnInactiveTemplateStaysAsleep) {
    auto& original = Make("Template");
    original.AddComponent<Probe>();
    original.SetActive(false);
    Probe::Events().clear();
    engine::GameObject& copy = world().Instantiate(original);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(Probe::Events().empty());
    copy.SetActive(true);
    // The copy keeps the template's name, so its events read Template. The log was empty until
    // now, which shows that the first activation is what wakes it.
    EXPECT_EQ(Probe::Events(), (std::vector<std::string>{"Template:Awake", "Template:OnEnable"}));
}

TEST_F(InstantiateTest, DestroyedReferenceCopiesAsNull) {
    auto& original = Make("Template");
    auto& gone = Make("Gone");
    original.AddComponent<Probe>().target = &gone;
    world().Destroy(gone);
    // No frame has passed since the Destroy, so the copy is made while the object still waits for
    // its removal.
    engine::GameObject& copy = world().Instantiate(original);
    EXPECT_FALSE(copy.GetComponent<Probe>()->target);
}

} // namespace

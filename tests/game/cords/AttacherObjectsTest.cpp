/*
 * Follows a handset on a cord: enabling it copies the template thread, dragging it takes the
 * cord's last point along, and releasing it either snaps it to a free cradle point or slides it
 * home. The fixture wires the scene but leaves Begin to each test, so a test can still alter the
 * scene first, as the one with the taken cradle does. Checks shortly after a release look at the
 * state during the slide, later ones at where it ends.
 */
#include "game/cords/AttacherObjects.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/render/LineRenderer.h"
#include "game/cords/ThreadHandler.h"
#include "game/cords/ThreadRenderer.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

// A telephone: the handset rests under the phone body at (-3, 1), its cord template has three
// points, and a one-point cradle area waits at (3, 0).
class CordTest : public RoomFixture {
protected:
    CordTest() {
        phone = &MakeObject("Phone", {-3.0f, 1.0f});
        anchor = &MakeObject("Anchor", {-3.5f, 0.5f}, phone);

        cordTemplate = &MakeObject("Cord", {0.0f, 0.0f});
        cordTemplate->setTag("Thread");
        auto& line = cordTemplate->AddComponent<engine::LineRenderer>();
        line.sortingLayerName = "Default_Layer";
        auto& threadRenderer = cordTemplate->AddComponent<ThreadRenderer>();
        // The points lie at x 0, 1 and 2 on y -2, away from the anchor and the cord end, so a
        // moved end point is easy to tell from the untouched middle one.
        for (int i = 0; i < 3; ++i) {
            threadRenderer.arrayOfThreadPoints.emplace_back(
                &MakeObject("P" + std::to_string(i), {static_cast<float>(i), -2.0f}, cordTemplate));
        }
        // Hidden once it is complete, so the search by tag in Threads finds just the copies.
        cordTemplate->SetActive(false);

        cradle = &MakeArea("Cradle", {3.0f, 0.0f}, {1.0f, 1.0f}, 1, 30);
        cradle->arrayOfObjectPlacedSounds = {Clip("snap.wav")};

        handsetObject = &MakeObject("Handset", {-3.0f, 1.0f}, phone);
        AddSprite(*handsetObject, 6, {1.0f, 0.4f});
        AddBox(*handsetObject, {1.0f, 0.4f});
        cordEnd = &MakeObject("CordEnd", {-3.4f, 1.0f}, handsetObject);
        handsetObject->AddComponent<ThreadHandler>();
        handset = &handsetObject->AddComponent<AttacherObjects>();
        handset->startingStaticPoint = anchor;
        handset->endingMovingPoint = cordEnd;
        handset->ThreadTemplate = cordTemplate;
        // The alpha of 0.5 shows that only red, green and blue are taken over, as the line is
        // expected with alpha 1.
        handset->threadColor = engine::Color{0.2f, 0.3f, 0.4f, 0.5f};
        handset->threadWidth = 0.08f;
        Accept(*handset, *cradle);
    }

    // Adds the folder, so "snap.wav" becomes the "sounds/snap.wav" that the cradle test compares
    // with.
    ClipPtr Clip(const std::string& name) {
        return world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }
    // Needs a thread to exist, so call it after Begin has enabled the handset.
    engine::LineRenderer& Line() const { return *handset->threadUsing->GetComponent<engine::LineRenderer>(); }
    std::vector<engine::GameObject*> Threads() const { return world.FindGameObjectsWithTag("Thread"); }
    static glm::vec3 At(const engine::GameObject& o) { return o.transform().position(); }

    engine::GameObject* phone = nullptr;
    engine::GameObject* anchor = nullptr;
    engine::GameObject* cordTemplate = nullptr;
    engine::GameObject* handsetObject = nullptr;
    engine::GameObject* cordEnd = nullptr;
    PlacingObjectData* cradle = nullptr;
    AttacherObjects* handset = nullptr;
};

TEST_F(CordTest, EnablingMakesAThreadFromTheAnchorToTheItem) {
    Begin();
    ASSERT_TRUE(handset->threadUsing);
    engine::GameObject& thread = handset->threadUsing->gameObject();
    EXPECT_NE(&thread, cordTemplate);
    EXPECT_EQ(thread.parent(), nullptr);
    EXPECT_TRUE(thread.activeInHierarchy());
    EXPECT_EQ(Threads().size(), 1u); // the template stays hidden
    EXPECT_EQ(Line().startColor, (engine::Color{0.2f, 0.3f, 0.4f, 1.0f}));
    EXPECT_EQ(Line().endColor, (engine::Color{0.2f, 0.3f, 0.4f, 1.0f}));
    EXPECT_FLOAT_EQ(Line().startWidth, 0.08f);
    EXPECT_FLOAT_EQ(Line().endWidth, 0.08f);
    // Asserted rather than expected, because the lines below read indices 0 to 2.
    ASSERT_EQ(Line().positionCount(), 3);
    EXPECT_EQ(Line().GetPosition(0), At(*anchor));
    EXPECT_EQ(Line().GetPosition(1), glm::vec3(1.0f, -2.0f, 0.0f)); // the template's middle point
    EXPECT_EQ(Line().GetPosition(2), At(*cordEnd));
    EXPECT_EQ(handset->endPoint.get(), handset->threadUsing->arrayOfThreadPoints.back().get());
    // Home is kept in the phone's space, not the world's, so it is compared with the local
    // position.
    EXPECT_EQ(handset->initialPosition, handsetObject->transform().localPosition());
}

TEST_F(CordTest, DroppedOnItsCradleItSnapsThereWithTheCradlesSoundAndTheCordFollows) {
    Begin();
    Press({-3.0f, 1.0f});
    EXPECT_EQ(Line().sortingLayerName, "Drag_Layer"); // raised by the press on the handset
    // This is 0.2 and 0.1 off the cradle's centre but within its area, so ending at exactly (3, 0)
    // proves a snap and not just a drop.
    MoveTo({2.8f, 0.1f});
    EXPECT_NEAR(Line().GetPosition(2).x, At(*cordEnd).x, 1e-4f);
    Release();
    // Parent, sound and sorting order must already be right this early, while position and scale
    // are checked after a further 0.3 seconds.
    Run(0.05f);
    EXPECT_EQ(handsetObject->parent(), cradle->arrayOfPoints[0].get());
    EXPECT_EQ(sounds->effectSource->playingOneShots(), (std::vector<std::string>{"sounds/snap.wav"}));
    // 30 is the order given to the cradle; the handset's own is 6, which it has again after
    // sliding home.
    EXPECT_EQ(handset->GetLowesetSortingOrder(), 30);
    Run(0.3f);
    EXPECT_NEAR(At(*handsetObject).x, 3.0f, 1e-4f);
    EXPECT_NEAR(At(*handsetObject).y, 0.0f, 1e-4f);
    EXPECT_EQ(handsetObject->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Line().GetPosition(2), At(*cordEnd));
    EXPECT_EQ(Line().sortingLayerName, "Drag_Layer"); // a placed cord stays raised
}

TEST_F(CordTest, DroppedElsewhereItSlidesHomeAndTheCordsGoBackDown) {
    Begin();
    const glm::vec3 home = At(*handsetObject);
    Press({-3.0f, 1.0f});
    MoveTo({5.0f, 3.0f});
    Release();
    // The parent is the phone again before the slide ends, but the cord keeps its raised layer
    // until the handset has arrived.
    Run(0.1f);
    EXPECT_EQ(handsetObject->parent(), phone);
    EXPECT_EQ(Line().sortingLayerName, "Drag_Layer"); // still sliding
    Run(0.3f);
    EXPECT_NEAR(glm::distance(At(*handsetObject), home), 0.0f, 1e-4f);
    EXPECT_EQ(handsetObject->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(handset->GetLowesetSortingOrder(), 6);
    EXPECT_EQ(Line().sortingLayerName, "Default_Layer");
}

TEST_F(CordTest, ACradleWhoseOnlyPointIsTakenSendsTheHandsetHome) {
    // A plain child object under the point is enough to make it count as taken.
    MakeObject("Other Handset", {3.0f, 0.0f}, cradle->arrayOfPoints[0].get());
    Begin();
    Press({-3.0f, 1.0f});
    MoveTo({3.0f, 0.0f});
    Release();
    Run(0.5f);
    EXPECT_EQ(handsetObject->parent(), phone);
    EXPECT_NEAR(At(*handsetObject).x, -3.0f, 1e-4f);
}

TEST_F(CordTest, EveryEnablingLeavesOneMoreThreadInTheScene) {
    Begin();
    handsetObject->SetActive(false);
    EXPECT_EQ(Threads().size(), 1u); // the thread outlives its item's disabling
    // Enabling again copies the template anew instead of reusing the first thread, so the count
    // goes from 1 to 2.
    handsetObject->SetActive(true);
    Frame();
    EXPECT_EQ(Threads().size(), 2u);
}

} // namespace
} // namespace game::test

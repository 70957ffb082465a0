/*
 * Drops one item on a one-point face area per case and checks how the item's tag changes the local
 * scale of that point. The case carries both the tag and the scale expected after the drop, and
 * the log capture is created after Begin, just before the drop.
 */
#include "game/characters/FaceHandler.h"

#include "engine/platform/LogCapture.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

struct FaceCase {
    const char* tag;
    glm::vec3 scale;
};

class FaceTest : public RoomFixture, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceTest, GlassesAndMasksResizeThePointOtherItemsLeaveIt) {
    PlacingObjectData& face = MakeArea("Face", {0.0f, 2.0f}, {1.0f, 1.0f}, 1);
    face.gameObject().AddComponent<FaceHandler>();
    Interactable& item = MakeItem("Wearable", {3.0f, 0.0f});
    item.gameObject().setTag(GetParam().tag);
    Begin();
    engine::LogCapture log;
    PlaceOn(face, item.gameObject());
    EXPECT_TRUE(Near(face.arrayOfPoints.front()->transform().localScale(), GetParam().scale));
    EXPECT_TRUE(log.Contains("Wearable"));
}

// The tag doubles as the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Tags, FaceTest,
                         ::testing::Values(FaceCase{"glasses", {0.4f, 0.4f, 0.0f}},
                                           FaceCase{"mask", {0.5f, 0.5f, 5.0f}},
                                           FaceCase{"Untagged", {1.0f, 1.0f, 1.0f}}),
                         [](const auto& info) { return std::string(info.param.tag); });

} // namespace
} // namespace game::test

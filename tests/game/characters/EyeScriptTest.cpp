/*
 * Checks the timing of the blink for a lid drawn as a sprite, as a skinned mesh, or with neither
 * flag set. The renderer of the lid stands for the closed eye: enabled means shut, so the test
 * notes the times at which it flips and compares the gaps.
 */
#include "game/characters/EyeScript.h"

#include "engine/render/SkinnedSpriteMesh.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

enum class Lid { Sprite, Skinned, None };

class BlinkTest : public RoomFixture, public ::testing::WithParamInterface<Lid> {};

// Equal delays make the wait fixed. One cycle is 3 s open and 0.25 s shut, so the 600 frames hold
// closings near 3, 6.25 and 9.5 s.
TEST_P(BlinkTest, WithEqualDelaysTheEyesCloseEvery3_25SecondsForAQuarterSecond) {
    engine::GameObject& lid = MakeObject("EyeLid", {0.0f, 0.0f});
    engine::Renderer* drawing = nullptr;
    auto& eyes = lid.AddComponent<EyeScript>();
    eyes.minDelay = 3.0f;
    eyes.maxDelay = 3.0f;
    if (GetParam() == Lid::Skinned) {
        drawing = &lid.AddComponent<engine::SkinnedSpriteMesh>();
        eyes.isSkinnedMeshRendererBased = true;
    } else {
        // The None case gets a sprite too, so there is a renderer that must stay untouched.
        drawing = &AddSprite(lid, 3);
        eyes.IsSpriteRendererBased = GetParam() == Lid::Sprite;
    }
    Begin();
    if (GetParam() == Lid::None) {
        Run(10.0f);
        EXPECT_TRUE(drawing->enabled()); // never hidden or shown
        return;
    }
    EXPECT_FALSE(drawing->enabled()); // open from the first frame on

    std::vector<double> closes;
    std::vector<double> opens;
    bool closed = false;
    for (int i = 0; i < 600; ++i) {
        Frame();
        if (drawing->enabled() != closed) {
            closed = drawing->enabled();
            (closed ? closes : opens).push_back(world.time().time());
        }
    }
    ASSERT_EQ(closes.size(), 3u);
    ASSERT_EQ(opens.size(), 3u);
    // A flip is seen only after a frame, so a gap may be off by one.
    const double slack = kFrame + 1e-4;
    for (std::size_t i = 0; i < closes.size(); ++i) {
        EXPECT_NEAR(opens[i] - closes[i], 0.25, slack);
        if (i > 0) {
            EXPECT_NEAR(closes[i] - closes[i - 1], 3.25, slack);
        }
    }
}

std::string LidName(const ::testing::TestParamInfo<Lid>& info) {
    switch (info.param) {
    case Lid::Sprite:
        return "Sprite";
    case Lid::Skinned:
        return "SkinnedMesh";
    case Lid::None:
        break;
    }
    return "NoKind";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlinkTest, ::testing::Values(Lid::Sprite, Lid::Skinned, Lid::None), LidName);

} // namespace
} // namespace game::test

/*
 * Checks an on/off prop that keeps its state under the key "isAcOn" and shows it as one of two
 * pictures on a separate indicator object. A parameterised test covers what the first frame reads
 * from the store; the other tests cover a press, which flips the state in memory, swaps the
 * picture and writes 1 or 0 back. Preferences must therefore be set before Begin() to affect the
 * start, while a later change to them does not steer the next press.
 */
#include "game/props/tap/ACHandlerScript.h"

#include "engine/render/Sprite.h"
#include "tests/game/props/tap/TapPropsFixture.h"

#include <memory>

namespace game::test {
namespace {

using ACHandlerScriptTest = TapPropsFixture;

// One start-up case. stored matters only when written is true, and picture indexes
// indicatorSprite: 0 is the picture for on, 1 the one for off.
struct AcCase {
    const char* what;
    bool written;
    int stored;
    bool on;
    int picture;
};

class AcStartTest : public TapPropsFixture, public ::testing::WithParamInterface<AcCase> {};

TEST_P(AcStartTest, StartUpShowsTheStoredState) {
    const AcCase& c = GetParam();
    // Skipping the write leaves the key absent, which has to start the same way as a stored 0.
    if (c.written) {
        prefs().SetInt("isAcOn", c.stored);
    }
    engine::GameObject& indicator = MakeObject("Indicator", {0.0f, 1.0f});
    engine::SpriteRenderer& shown = AddSprite(indicator, 3);
    auto& ac = MakeObject("AC", {0.0f, 0.0f}).AddComponent<ACHandlerScript>();
    ac.indicator = &indicator;
    // Two empty sprites are enough, because the checks compare which object is shown and not what
    // it holds.
    ac.indicatorSprite = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    Begin();
    EXPECT_EQ(ac.touchCount, c.on) << c.what;
    EXPECT_EQ(shown.sprite, ac.indicatorSprite[static_cast<std::size_t>(c.picture)]) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, AcStartTest,
                         ::testing::Values(AcCase{"never written", false, 0, false, 1},
                                           AcCase{"stored off", true, 0, false, 1},
                                           AcCase{"stored on", true, 1, true, 0}));

TEST_F(ACHandlerScriptTest, AcTapFlipsThePictureStoresAndClicks) {
    engine::GameObject& indicator = MakeObject("Indicator", {0.0f, 1.0f});
    engine::SpriteRenderer& shown = AddSprite(indicator, 3);
    engine::GameObject& acObject = MakeObject("AC", {3.0f, 2.0f});
    AddBox(acObject, {1.0f, 1.0f});
    auto& ac = acObject.AddComponent<ACHandlerScript>();
    ac.indicator = &indicator;
    ac.indicatorSprite = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    Begin();

    Press({3.0f, 2.0f});
    Release();
    EXPECT_TRUE(ac.touchCount);
    EXPECT_EQ(shown.sprite, ac.indicatorSprite[0]);
    EXPECT_EQ(prefs().GetInt("isAcOn"), 1);
    EXPECT_FALSE(CameraController::stop);

    ac.OnMouseDown();
    EXPECT_FALSE(ac.touchCount);
    EXPECT_EQ(shown.sprite, ac.indicatorSprite[1]);
    EXPECT_EQ(prefs().GetInt("isAcOn"), 0);
}

TEST_F(ACHandlerScriptTest, AcPressFlipsMemoryWhateverIsStored) {
    engine::GameObject& indicator = MakeObject("Indicator", {0.0f, 1.0f});
    AddSprite(indicator, 3);
    auto& ac = MakeObject("AC", {0.0f, 0.0f}).AddComponent<ACHandlerScript>();
    ac.indicator = &indicator;
    ac.indicatorSprite = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    Begin();
    // Another value in the store does not block the switch.
    prefs().SetInt("isAcOn", 7);
    // Memory still says off, so the press turns it on and replaces the 7 with 1.
    ac.OnMouseDown();
    EXPECT_TRUE(ac.touchCount);
    EXPECT_EQ(prefs().GetInt("isAcOn"), 1);
}

} // namespace
} // namespace game::test

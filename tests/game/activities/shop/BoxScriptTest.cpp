#include "game/activities/shop/BoxScript.h"

#include "engine/render/ParticleSystem.h"
#include "game/input/CameraController.h"
#include "support/ExpectNear.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

using support::ExpectNear;

// A pop-up box at (2, 0) with its lid on top and a confetti effect inside.
class BoxScriptTest : public RoomFixture {
protected:
    BoxScriptTest() {
        box = &MakeObject("Pop-up Box", {2.0f, 0.0f});
        AddSprite(*box, 10, {1.2f, 1.2f});
        AddBox(*box, {1.2f, 1.2f});
        lid = &MakeObject("Lid", {2.0f, 0.7f}, box);
        lid->transform().setLocalPosition({0.0f, 0.7f, 0.3f});
        AddSprite(*lid, 11, {1.4f, 0.3f});
        confetti = &MakeObject("Confetti", {2.0f, 0.0f}, box).AddComponent<engine::ParticleSystem>();
        popper = &box->AddComponent<BoxScript>();
        popper->lid = lid;
        popper->bangSound = Clip("cap_pop.wav");
    }
    void TapBox() {
        Press({2.0f, 0.0f});
        Release();
    }
    engine::GameObject* box = nullptr;
    engine::GameObject* lid = nullptr;
    engine::ParticleSystem* confetti = nullptr;
    BoxScript* popper = nullptr;
};

// A tap bangs, throws confetti and sends the lid up, right, and down beside the box: 1 to the right
// of and 0.75 below where it was, at z 0. The press and its end come together as the finger lifts
// (a tap), so the camera is free again at once.
TEST_F(BoxScriptTest, ATapThrowsTheLidOffWithABang) {
    Begin();
    const glm::vec3 start = lid->transform().position();
    TapBox();
    EXPECT_FALSE(CameraController::stop);
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/cap_pop.wav"});
    EXPECT_TRUE(confetti->isPlaying());
    Run(0.16f);
    EXPECT_NEAR(lid->transform().position().y, start.y + 0.5f, 0.03f);
    Run(0.4f);
    ExpectNear(lid->transform().position(), {start.x + 1.0f, start.y - 0.75f, 0.0f});
}

TEST_F(BoxScriptTest, ItPopsOnce) {
    Begin();
    TapBox();
    Run(0.6f);
    const glm::vec3 landed = lid->transform().position();
    confetti->Stop(true);
    Run(1.0f);
    TapBox();
    Run(0.6f);
    ExpectNear(lid->transform().position(), landed);
    EXPECT_FALSE(confetti->isPlaying());
    EXPECT_TRUE(Effects().empty());
}

} // namespace
} // namespace game::test

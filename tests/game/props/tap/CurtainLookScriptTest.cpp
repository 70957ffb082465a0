#include "game/props/tap/CurtainLookScript.h"

#include "game/props/tap/CurtainHandlerForWomen.h"
#include "tests/game/props/tap/TapPropsFixture.h"

namespace game::test {
namespace {

class CurtainLookScriptTest : public CurtainFixture {
protected:
    CurtainLookScript& Dress(CurtainHandler& curtain) {
        engine::GameObject& object = curtain.gameObject();
        closed = &MakeObject("Drawn", {0.0f, 0.0f}, &object);
        open = &MakeObject("Gathered", {-2.0f, 0.0f}, &object);
        auto& look = object.AddComponent<CurtainLookScript>();
        look.closedLook = closed;
        look.openLook = open;
        look.curtainSound = Sound("whoosh.wav");
        return look;
    }
    engine::GameObject* closed = nullptr;
    engine::GameObject* open = nullptr;
};

// The curtain looks as it was left when the room opens, silently; each tap then draws or gathers it
// with a swish, in the frame of the tap.
TEST_F(CurtainLookScriptTest, TheCurtainLooksAsItsStateAndSwishesOnATap) {
    prefs().SetInt("isCurtainOpen1", 1);
    Interactable& dress = MakeItem("Dress", {1.0f, 0.0f});
    auto& curtain = MakeCurtain<CurtainHandlerForWomen>("WomenCurtain", 0.0f, dress);
    Dress(curtain);
    Begin();
    Frame();
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(Effects().empty());

    Press({-2.0f, 0.0f}); // the gathered strip
    Release();            // a tap reaches the curtain as the finger lifts
    EXPECT_FALSE(curtain.isCurtainOpen);
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/whoosh.wav"});
    Frame();
    EXPECT_FALSE(dress.isAllowToDrag); // drawn, it locks what is behind it
}

} // namespace
} // namespace game::test

#include "game/activities/giftshop/GiftBoxScript.h"

#include "engine/core/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/activities/giftshop/GiftShopFixture.h"

namespace game::test {
namespace {

class GiftBoxScriptTest : public GiftShopFixture {
protected:
    GiftBoxScriptTest() {
        for (const char* design : {"art/common/star.svg", "art/common/coin.svg", "art/common/sparkle.svg"}) {
            boxScript->bodySprite.push_back(world.service<engine::Assets>().Load<engine::Sprite>(design));
        }
        boxScript->tappingSound = Clip("pop.wav");
    }
    const engine::Sprite* shown() const {
        return boxBody->GetComponent<engine::SpriteRenderer>()->sprite.get();
    }
    const engine::Sprite* design(int i) const {
        return boxScript->bodySprite[static_cast<std::size_t>(i)].get();
    }
};

// Each tap shows the next design, round again after the last, and keeps it; the press and its end
// come together as the finger lifts, so the camera is free again at once.
TEST_F(GiftBoxScriptTest, EachPressShowsTheNextDesignAndKeepsIt) {
    Begin();
    EXPECT_EQ(shown(), design(0));
    for (int press : {1, 2, 0}) {
        Press({2.0f, -1.5f});
        Release();
        EXPECT_TRUE(Played("pop.wav"));
        EXPECT_FALSE(CameraController::stop);
        EXPECT_EQ(shown(), design(press));
        EXPECT_EQ(prefs().GetInt("IndexOfSprite"), press);
        Run(0.1f); // the finger's touch has ended everywhere
    }
    EXPECT_FALSE(CameraController::stop);
}

// The design shown last is the one the box has when the room opens again; a design the box does not
// have is its first.
TEST_F(GiftBoxScriptTest, TheKeptDesignShowsWhenTheRoomOpens) {
    prefs().SetInt("IndexOfSprite", 2);
    Begin();
    EXPECT_EQ(shown(), design(2));
    Press({2.0f, -1.5f});
    Release();
    EXPECT_EQ(shown(), design(0));
}

TEST_F(GiftBoxScriptTest, AKeptDesignTheBoxDoesNotHaveShowsItsFirst) {
    prefs().SetInt("IndexOfSprite", 7);
    Begin();
    EXPECT_EQ(shown(), design(0));
    EXPECT_EQ(boxScript->index, 0);
}

} // namespace
} // namespace game::test

#include "game/audio/SoundManager.h"

#include "support/RoomFixture.h"

namespace game::test {
namespace {

class SoundTest : public RoomFixture {
protected:
    engine::AudioSource& Loop() const { return *sounds->loopSource; }
};

TEST_F(SoundTest, TwoEffectsInOneFrameBothPlay) {
    Begin();
    sounds->PlayEffect(Clip("pop.wav"));
    sounds->PlayEffect(Clip("snap.wav"));
    Frame();
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/pop.wav", "sounds/snap.wav"}));
}

TEST_F(SoundTest, ANewLoopReplacesTheOldOne) {
    Begin();
    sounds->PlayLoop(Clip("water_pour.ogg"));
    Frame();
    sounds->PlayLoop(Clip("clock_tick.wav"));
    Frame();
    ASSERT_TRUE(Loop().clip);
    EXPECT_EQ(Loop().clip->path, "sounds/clock_tick.wav");
    EXPECT_TRUE(Loop().isPlaying());
    EXPECT_TRUE(Loop().playingOneShots().empty());
    EXPECT_NEAR(Loop().time(), kFrame, 1e-3f); // from its beginning
}

TEST_F(SoundTest, StoppingTheLoopLeavesEffectsAlone) {
    Begin();
    sounds->StopLoop(); // nothing playing: nothing happens
    EXPECT_FALSE(Loop().isPlaying());
    EXPECT_FALSE(Loop().clip);
    sounds->PlayEffect(Clip("pop.wav"));
    sounds->PlayLoop(Clip("clock_tick.wav"));
    sounds->StopLoop();
    Frame();
    EXPECT_FALSE(Loop().isPlaying());
    EXPECT_FALSE(Loop().clip);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/pop.wav"}));
}

} // namespace
} // namespace game::test

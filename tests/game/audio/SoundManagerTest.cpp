#include "game/audio/SoundManager.h"

#include "game/state/GameManager.h"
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

// An item shown after the settings pop-up silenced the scene makes its loop source then: it must not
// be the one sound heard with the sound switch off.
TEST_F(SoundTest, ALoopSourceMadeWhileSoundIsOffIsSilent) {
    Begin();
    engine::GameObject& lamp = MakeObject("Lamp", {0.0f, 0.0f});
    EXPECT_FALSE(AddLoopSource(lamp, 0.5f).mute);
    GameManager::soundState = false;
    engine::GameObject& tap = MakeObject("Tap", {1.0f, 0.0f});
    const engine::AudioSource& source = AddLoopSource(tap, 0.5f);
    EXPECT_TRUE(source.mute);
    EXPECT_FLOAT_EQ(source.volume, 0.5f); // its own volume, for when sound comes back
}

} // namespace
} // namespace game::test

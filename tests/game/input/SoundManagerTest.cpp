/*
 * Checks which audio source each sound ends up on. The sound manager keeps one source for
 * overlapping one-shot effects and one for a single loop, while looping items and areas play on
 * sources of their own. The tests either call the manager directly or drag an item in a room and
 * then read the sources back. Clips and loop flags are set before Begin, which prepares the
 * looping sources.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "tests/game/input/RoomFixture.h"

namespace game::test {
namespace {

class SoundTest : public RoomFixture {
protected:
    // Uses EXPECT_TRUE because GoogleTest's ASSERT macros return without a value and cannot be
    // used in a function that returns a clip. A failed load is therefore reported, and the test
    // goes on with an empty pointer.
    ClipPtr Clip(const std::string& name) {
        ClipPtr clip = world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
        EXPECT_TRUE(clip) << name;
        return clip;
    }
    std::vector<std::string> Effects() const { return sounds->effectSource->playingOneShots(); }
    engine::AudioSource& Loop() const { return *sounds->loopSource; }
};

// One-shots overlap and do not cut each other off, and they are listed in the order they were
// started.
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
    // The old loop had already run for one frame. Reading one frame here, not two, shows that the
    // new clip started from zero and did not take over the old position.
    EXPECT_NEAR(Loop().time(), kFrame, 1e-3f); // from its beginning
}

// Stopping also clears the clip, so an empty clip means that no loop is set. Calling it with
// nothing playing is allowed and changes nothing.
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

TEST_F(SoundTest, PickPlaysTheTappingSoundOnce) {
    Interactable& cup = MakeItem("Cup", {0.0f, 0.0f});
    cup.tappingSound = Clip("pop.wav");
    Begin();
    Press({0.0f, 0.0f});
    // Compares the whole list, so a second start of the same clip would fail the test as well.
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/pop.wav"}));
}

struct PlaceSoundCase {
    const char* what;
    bool areaHasSound;
    bool itemHasSound;
    const char* expected; // "" for silence

    friend void PrintTo(const PlaceSoundCase& c, std::ostream* os) { *os << c.what; }
};

class PlaceSoundTest : public SoundTest, public ::testing::WithParamInterface<PlaceSoundCase> {};

// The area's sound takes precedence over the item's, and only one of them plays. With neither set,
// the drop is silent.
TEST_P(PlaceSoundTest, TheAreasSoundElseTheItemsOwn) {
    const PlaceSoundCase& c = GetParam();
    PlacingObjectData& table = MakeArea("Table", {0.0f, -1.0f}, {3.0f, 1.0f}, 1);
    Interactable& cup = MakeItem("Cup", {5.0f, 2.0f});
    Accept(cup, table);
    if (c.areaHasSound) {
        table.arrayOfObjectPlacedSounds = {Clip("snap.wav")};
    }
    if (c.itemHasSound) {
        cup.arrayOfObjectPlacedSounds = {Clip("drop.wav")};
    }
    Begin();
    Drag({5.0f, 2.0f}, {0.0f, -1.0f}, 0.1f);
    const std::vector<std::string> effects = Effects();
    // An empty expected name needs its own branch, since a list holding one empty string is not
    // equal to an empty list.
    if (*c.expected) {
        EXPECT_EQ(effects, (std::vector<std::string>{c.expected})) << c.what;
    } else {
        EXPECT_TRUE(effects.empty()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceSoundTest,
                         ::testing::Values(PlaceSoundCase{"area's", true, true, "sounds/snap.wav"},
                                           PlaceSoundCase{"item's own", false, true, "sounds/drop.wav"},
                                           PlaceSoundCase{"neither", false, false, ""}));

// A looping sound bypasses the effects source: it plays on the item's own source, which is ready
// but silent after Begin. The drop starts it, and the next pick stops it and clears its clip.
TEST_F(SoundTest, LoopingItemSoundPlaysOnItsOwnSourceUntilPickedUp) {
    PlacingObjectData& table = MakeArea("Table", {0.0f, -1.0f}, {3.0f, 1.0f}, 1);
    Interactable& radio = MakeItem("Radio", {5.0f, 2.0f});
    radio.isLoopType = true;
    // Has to be set before Begin, where the item's source takes over this volume.
    radio.ClipVolume = 0.3f;
    radio.arrayOfObjectPlacedSounds = {Clip("song_1.ogg")};
    Accept(radio, table);
    Begin();
    ASSERT_TRUE(radio.myAudioSource);
    EXPECT_TRUE(radio.myAudioSource->loop);
    EXPECT_FLOAT_EQ(radio.myAudioSource->volume, 0.3f);
    EXPECT_FALSE(radio.myAudioSource->isPlaying());

    Drag({5.0f, 2.0f}, {0.0f, -1.0f}, 0.1f);
    EXPECT_TRUE(radio.myAudioSource->isPlaying());
    EXPECT_TRUE(Effects().empty());
    Press({0.0f, -1.0f});
    EXPECT_FALSE(radio.myAudioSource->isPlaying());
    EXPECT_FALSE(radio.myAudioSource->clip);
}

// Here the area is the looping part and the cup is plain, so the sound belongs to the basin and
// runs until StopLoopSound is called on it.
TEST_F(SoundTest, LoopingAreaSoundPlaysOnTheAreasSource) {
    PlacingObjectData& basin = MakeArea("Basin", {0.0f, -1.0f}, {3.0f, 1.0f}, 1);
    basin.isLoopType = true;
    basin.arrayOfObjectPlacedSounds = {Clip("water_pour.ogg")};
    Interactable& cup = MakeItem("Cup", {5.0f, 2.0f});
    Accept(cup, basin);
    Begin();
    ASSERT_TRUE(basin.myAudioSource);
    Drag({5.0f, 2.0f}, {0.0f, -1.0f}, 0.1f);
    EXPECT_TRUE(basin.myAudioSource->isPlaying());
    EXPECT_EQ(basin.myAudioSource->clip->path, "sounds/water_pour.ogg");
    basin.StopLoopSound();
    EXPECT_FALSE(basin.myAudioSource->isPlaying());
}

} // namespace
} // namespace game::test

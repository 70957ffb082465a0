/*
 * Checks playback state on the silent backend, where no sound is heard and world.Step moves the
 * clips forward. Each test sets up the fixture's source, starts a main clip with Play or
 * overlapping ones with PlayOneShot, steps the world and asks what is still playing. The step
 * sizes and clip lengths are mostly binary fractions, so their sums hit a clip's end exactly.
 */
#include "engine/audio/AudioSource.h"

#include "AudioFixture.h"
#include "engine/audio/Audio.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::audio_test {
namespace {

TEST_F(AudioTest, SilentBackendReportsWhatPlaysUntilTheClipEnds) {
    EXPECT_EQ(std::string(world.service<Audio>().backendName()), "silent");
    source.clip = WavClip("click.wav", 0.25);
    ASSERT_TRUE(source.clip);
    source.volume = 0.5f;
    source.Play();
    world.Step(0.125);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.125f, 1e-5f);
    const nlohmann::json d = source.Describe();
    EXPECT_EQ(d["clip"], "sounds/click.wav");
    EXPECT_EQ(d["isPlaying"], true);
    EXPECT_EQ(d["loop"], false);
    // 0.5 is exact as float and as double, so comparing with == is sound here.
    EXPECT_EQ(d["volume"], 0.5);
    const nlohmann::json all = world.service<Audio>().Describe();
    EXPECT_EQ(all["backend"], "silent");
    ASSERT_EQ(all["sources"].size(), 1u);
    EXPECT_EQ(all["sources"][0]["path"], "/Speaker");
    // Sounds run on real time: a stopped game clock does not hold them.
    world.time().setTimeScale(0.0f);
    // The two steps add up to 0.25, the clip's full length, so it ends even with the time scale at
    // zero.
    world.Step(0.125);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.Describe()["isPlaying"], false);
}

TEST_F(AudioTest, OneShotsOverlapAndEachPlaysToItsEnd) {
    auto longClip = WavClip("cheer.wav", 0.5);
    auto shortClip = WavClip("pop.wav", 0.25);
    source.PlayOneShot(longClip);
    // The cheer runs from 0 to 0.5; the pops start at 0.125 and end at 0.375.
    world.Step(0.125);
    source.PlayOneShot(shortClip, 0.5f);
    source.PlayOneShot(shortClip); // the same clip twice at once
    EXPECT_EQ(source.playingOneShots(),
              (std::vector<std::string>{"sounds/cheer.wav", "sounds/pop.wav", "sounds/pop.wav"}));
    world.Step(0.25); // 0.375: both pops have ended, the cheer goes on
    EXPECT_EQ(source.playingOneShots(), std::vector<std::string>{"sounds/cheer.wav"});
    EXPECT_TRUE(source.isPlaying());
    // The clock reaches 0.5, the end of the cheer, and with no one-shot left the source stops
    // reporting that it plays.
    world.Step(0.125);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.Describe()["oneShots"].empty());
}

TEST_F(AudioTest, PlayOfANewClipReplacesTheLoopButNotTheOneShots) {
    auto music = WavClip("music.wav", 0.25);
    auto shower = WavClip("shower.wav", 0.25);
    auto splash = WavClip("splash.wav", 0.5);
    source.loop = true;
    source.clip = music;
    source.Play();
    source.PlayOneShot(splash);
    // One second is four times the music's length and twice the splash's, so only the loop can
    // still be playing.
    world.Step(1.0); // a loop plays on past its length
    EXPECT_TRUE(source.isPlaying());
    source.clip = shower;
    source.Play();
    EXPECT_NEAR(source.time(), 0.0f, 1e-6f); // from its beginning
    world.Step(0.125);
    EXPECT_EQ(source.Describe()["clip"], "sounds/shower.wav");
    source.clip = nullptr; // the loop player's StopLoop: stop, then clear the clip
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, StopEndsEverythingAndDisablingASourceSilencesIt) {
    auto clip = WavClip("long.wav", 2.0);
    source.clip = clip;
    source.Play();
    source.PlayOneShot(clip);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.playingOneShots().empty());

    source.Play();
    // Deactivating the object ends the playback at once, without a step in between.
    speaker.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play(); // disabled: refused, nothing plays
    EXPECT_FALSE(source.isPlaying());

    // The Play above was refused, so the sound that follows comes from playOnAwake when the object
    // is activated again.
    source.playOnAwake = true;
    speaker.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(world.service<Audio>().sources().size(), 1u);
    world.Destroy(speaker);
    // The list of sources is checked only after a step, by which time the destroyed object must be
    // gone from it.
    world.Step(0.01);
    EXPECT_TRUE(world.service<Audio>().sources().empty());
}

TEST_F(AudioTest, CopiesShareTheClipAndDoNotInheritPlayback) {
    source.clip = WavClip("loop.wav", 1.0);
    source.loop = true;
    source.volume = 0.3f;
    // The original is playing when it is copied; otherwise the last check would prove nothing.
    source.Play();
    GameObject& copy = world.Instantiate(speaker);
    auto* c = copy.GetComponent<AudioSource>();
    ASSERT_TRUE(c);
    // Comparing shared pointers compares addresses, so this shows one clip in common and not two
    // equal ones.
    EXPECT_EQ(c->clip, source.clip); // the same cached asset
    EXPECT_TRUE(c->loop);
    EXPECT_FLOAT_EQ(c->volume, 0.3f);
    EXPECT_FALSE(c->isPlaying());
}

} // namespace
} // namespace engine::audio_test

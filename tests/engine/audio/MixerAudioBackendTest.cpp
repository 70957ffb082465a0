/*
 * Plays one short WAV as a clip and as a one-shot on the SDL mixer backend, with SDL's dummy
 * driver standing in for a sound card. The driver must be set before the World is created, and the
 * test skips if the world still reports another backend.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "AudioFixture.h"
#include "engine/audio/Audio.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::audio_test {
namespace {

TEST(AudioMixerTest, MixerBackendPlaysOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    WorldSettings settings;
    settings.headless = false;
    World world(settings);
    if (std::string(world.service<Audio>().backendName()) != "sdl-mixer") {
        GTEST_SKIP() << "no SDL audio here, even with the dummy driver";
    }
    const fs::path dir = fs::temp_directory_path() / ("playtown-audio-mixer-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "beep.wav", std::ios::binary) << Wav({8000, 1, 16, 2000});
    world.service<Assets>().setRoot(dir);
    auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = world.service<Assets>().Load<AudioClip>("beep.wav");
    ASSERT_TRUE(source.clip);
    source.Play();
    source.PlayOneShot(source.clip);
    source.volume = 0.25f;
    // 2000 frames at 8000 Hz last 0.25 s, so both sounds are halfway here and over after the next
    // step.
    world.Step(0.125);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.playingOneShots().size(), 1u);
    world.Step(0.25);
    EXPECT_FALSE(source.isPlaying());
    fs::remove_all(dir);
}

} // namespace
} // namespace engine::audio_test

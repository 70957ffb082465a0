/*
 * Builds small WAV and Ogg files byte by byte, reads their length, rate and channel count back
 * through AudioClip, and then plays such clips through an AudioSource. The byte helpers feed the
 * file builders, and the fixture writes the results into a temporary folder that is also the root
 * of the world's Assets. Playback moves only when a test calls World::Step with a number of
 * seconds, so lengths and steps are chosen to meet exactly. The fixture's world is headless and
 * gets the silent backend; the last test asks for a real mixer and skips when there is none.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/World.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes the low byte first, as RIFF and Ogg store numbers, so 0xFFFE becomes FE FF. Bits above
// the sixteenth are dropped, which Put32 relies on for its two halves.
void Put16(std::string& s, std::uint32_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char((v >> 8) & 0xff));
}
void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xffff);
    Put16(s, v >> 16);
}

// The tests fill this by position, as in {48000, 2, 24, 4800, true}, so moving a field silently
// changes what those cases mean.
struct WavSpec {
    std::uint32_t rate = 8000;
    std::uint32_t channels = 1;
    std::uint32_t bits = 16;
    std::uint32_t frames = 2000;
    bool extensible = false;
    bool oddChunkBeforeData = false; // a LIST-like chunk of odd size, padded to even
    bool streamedSize = false;       // data size left as all ones by a streaming writer
};

std::string Wav(const WavSpec& w) {
    // Bytes in one frame over all channels: 2 channels of 24 bits give 2 * 24 / 8 = 6. The byte
    // rate, the block alignment and the data size all derive from it.
    const std::uint32_t block = w.channels * w.bits / 8;
    std::string fmt;
    Put16(fmt, w.extensible ? 0xFFFE : 1);
    Put16(fmt, w.channels);
    Put32(fmt, w.rate);
    Put32(fmt, w.rate * block);
    Put16(fmt, block);
    Put16(fmt, w.bits);
    if (w.extensible) {
        // The extension size counts what follows it: 2 bytes of valid bits, 4 of channel mask, 2
        // of format code and 14 of GUID tail make 22.
        Put16(fmt, 22);
        Put16(fmt, w.bits);
        Put32(fmt, 0);
        Put16(fmt, 1); // PCM sub-format GUID starts with the format code
        fmt.append(14, '\x10');
    }
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, static_cast<std::uint32_t>(fmt.size()));
    body += fmt;
    if (w.oddChunkBeforeData) {
        body += "junk";
        // The size field says 3 and leaves out the pad byte. A reader that skips exactly 3 bytes
        // lands one byte short of the "data" tag and misses it.
        Put32(body, 3);
        body += "abc";
        body.push_back('\0');
    }
    body += "data";
    // With the size left as all ones, the length can come only from the bytes really present: 4000
    // frames of 2 bytes at 16000 bytes a second is 0.5 s.
    Put32(body, w.streamedSize ? 0xffffffffu : w.frames * block);
    body.append(w.frames * block, '\0');
    std::string file = "RIFF";
    // The RIFF size covers everything after itself, starting with "WAVE", so the body has to be
    // complete before this header is written.
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // Process id and fixture address keep test processes that run side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("playtown-audio-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(dir / "sounds");
        // Members are built before this body runs, so the world already exists; the root must be
        // set before a test loads a clip by its relative path.
        world.service<Assets>().setRoot(dir);
    }
    ~AudioTest() override { fs::remove_all(dir); }

    // Writes a mono 16-bit file and loads it through Assets: 0.25 s at 8000 frames a second is
    // 2000 frames. The stream is a temporary that closes at the end of its statement, so the bytes
    // are on disk before Load opens the file.
    std::shared_ptr<const AudioClip> WavClip(const std::string& name, double seconds) {
        WavSpec format;
        format.frames = static_cast<std::uint32_t>(seconds * format.rate);
        std::ofstream(dir / "sounds" / name, std::ios::binary) << Wav(format);
        return world.service<Assets>().Load<AudioClip>("sounds/" + name);
    }

    fs::path dir;
    // Must stay above speaker and source, because members are initialised in the order of
    // declaration and both are created from this world.
    World world; // headless: the silent backend
    GameObject& speaker = world.CreateObject("Speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();
};

// The expected length is frames divided by rate, for example 4800 / 48000 = 0.1 s. ReadInfo gets
// the full path, so neither Assets nor a playing source takes part.
TEST_F(AudioTest, WavDurationIsReadFromTheHeader) {
    struct Case {
        const char* what;
        WavSpec format;
        double seconds;
    };
    const Case cases[] = {
        {"16-bit mono", {8000, 1, 16, 2000}, 0.25},
        {"8-bit stereo", {22050, 2, 8, 11025}, 0.5},
        {"extensible 24-bit", {48000, 2, 24, 4800, true}, 0.1},
        {"padded chunk before data", {8000, 1, 16, 800, false, true}, 0.1},
        {"streamed data size", {8000, 1, 16, 4000, false, false, true}, 0.5},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "case.wav";
        std::ofstream(file, std::ios::binary) << Wav(c.format);
        std::string error;
        auto info = AudioClip::ReadInfo(file.string(), error);
        // Has to be an ASSERT, since the lines below dereference info.
        ASSERT_TRUE(info) << c.what << ": " << error;
        EXPECT_NEAR(info->duration, c.seconds, 1e-9) << c.what;
        EXPECT_EQ(info->sampleRate, static_cast<int>(c.format.rate)) << c.what;
        EXPECT_EQ(info->channels, static_cast<int>(c.format.channels)) << c.what;
    }
}

TEST_F(AudioTest, DamagedFilesAreRejected) {
    std::string noData = Wav({});
    // The replacement has the same length, so the sizes stay right and only the chunk's tag is
    // unknown to the reader.
    noData.replace(noData.find("data"), 4, "dota");
    // 24 bytes are the 12 of the RIFF header, the 8 of the fmt chunk's header and just 4 of the 16
    // bytes that chunk promises.
    std::string truncatedFmt = Wav({}).substr(0, 24);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not RIFF", "hello, this is not a sound file"},
        {"no data chunk", noData},
        {"truncated fmt", truncatedFmt},
        {"OGG capture without pages", "OggS"},
    };
    for (const auto& [what, bytes] : cases) {
        const fs::path file = dir / "bad.wav";
        std::ofstream(file, std::ios::binary) << bytes;
        std::string error;
        EXPECT_FALSE(AudioClip::ReadInfo(file.string(), error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
    EXPECT_FALSE(world.service<Assets>().Load<AudioClip>("sounds/missing.wav"));
}

TEST_F(AudioTest, OggDurationIsReadWithoutADevice) {
    const fs::path file = dir / "sounds" / "tone.ogg";
    const std::string command =
        "sox -q -n -r 22050 -c 1 '" + file.string() + "' synth 0.75 sine 440 2>/dev/null";
    // A missing sox or one built without Ogg support ends in a skip, not a failure.
    if (std::system(command.c_str()) != 0 || !fs::exists(file)) {
        GTEST_SKIP() << "sox cannot write OGG here";
    }
    auto clip = world.service<Assets>().Load<AudioClip>("sounds/tone.ogg");
    ASSERT_TRUE(clip);
    // 0.75 s at 22050 Hz is 16537.5 samples, which no file can hold exactly, so the tolerance is
    // wider than in the WAV test.
    EXPECT_NEAR(clip->duration(), 0.75, 1e-3);
    EXPECT_EQ(clip->info.sampleRate, 22050);
    EXPECT_EQ(clip->info.channels, 1);
}

// One Ogg page holding one packet (the reader does not check page checksums).
std::string OggPage(std::uint64_t granule, std::uint32_t serial, const std::string& packet) {
    std::string page = "OggS";
    page.push_back('\0');
    page.push_back('\0');
    // The granule position is 64 bits wide, low half first. The tests pass it as all ones for a
    // page on which no packet ends.
    Put32(page, static_cast<std::uint32_t>(granule));
    Put32(page, static_cast<std::uint32_t>(granule >> 32));
    Put32(page, serial);
    Put32(page, 0);
    Put32(page, 0);
    // One segment, whose length is the next byte. The packet must stay under 255 bytes, because a
    // segment length of 255 means that the packet goes on.
    page.push_back(char(1));
    page.push_back(char(packet.size()));
    return page + packet;
}

TEST_F(AudioTest, OggLengthComesFromTheLastGranuleOfTheFirstStream) {
    std::string opusHead = "OpusHead";
    opusHead.push_back(char(1));
    opusHead.push_back(char(2));
    Put16(opusHead, 312); // pre-skip
    // This is the rate of the original input. Opus granules count at 48 kHz whatever it says, so
    // the length must not be computed from 44100.
    Put32(opusHead, 44100);
    Put16(opusHead, 0);
    opusHead.push_back('\0');
    // The last usable granule of stream 7 gives (48312 - 312) / 48000 = 1.0 s. The all-ones page
    // carries no position, and the page of stream 9 would give nearly 2 s if its serial number
    // were ignored.
    const std::string opus = OggPage(0, 7, opusHead) + OggPage(24312, 7, "audio") +
                             OggPage(~std::uint64_t(0), 7, "continued") + OggPage(48312, 7, "audio") +
                             OggPage(96000, 9, "another stream's page");
    std::string vorbisId = "\x01vorbis";
    Put32(vorbisId, 0);
    vorbisId.push_back(char(1));
    Put32(vorbisId, 16000);
    vorbisId.append(13, '\0');
    const std::string vorbis =
        OggPage(0, 3, vorbisId) + OggPage(8000, 3, "audio") + OggPage(12000, 3, "audio");
    struct Case {
        const char* what;
        std::string bytes;
        double seconds;
    };
    // Plain Vorbis gives 12000 / 16000 = 0.75 s. With 3 bytes cut off, the last page is shorter
    // than its segment length says, so the page before it counts: 8000 / 16000 = 0.5 s.
    const Case cases[] = {
        {"opus, 48 kHz granules minus pre-skip", opus, 1.0},
        {"vorbis", vorbis, 0.75},
        {"vorbis with a damaged last page", vorbis.substr(0, vorbis.size() - 3), 0.5},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "case.ogg";
        std::ofstream(file, std::ios::binary) << c.bytes;
        std::string error;
        auto info = AudioClip::ReadInfo(file.string(), error);
        ASSERT_TRUE(info) << c.what << ": " << error;
        EXPECT_NEAR(info->duration, c.seconds, 1e-9) << c.what;
    }
    const fs::path file = dir / "headers-only.ogg";
    // A single header page at granule 0 gives no length, and that must be an error, not a clip of
    // zero seconds.
    std::ofstream(file, std::ios::binary) << OggPage(0, 3, vorbisId);
    std::string error;
    EXPECT_FALSE(AudioClip::ReadInfo(file.string(), error));
}

TEST_F(AudioTest, SilentBackendReportsWhatPlaysUntilTheClipEnds) {
    EXPECT_EQ(std::string(world.service<Audio>().backendName()), "silent");
    source.clip = WavClip("click.wav", 0.25);
    ASSERT_TRUE(source.clip);
    source.volume = 0.5f;
    source.Play();
    // Half of the clip. 0.125 is exact in binary, so two such steps add up to 0.25 without
    // rounding.
    world.Step(0.125);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.125f, 1e-5f);
    const nlohmann::json d = source.Describe();
    EXPECT_EQ(d["clip"], "sounds/click.wav");
    EXPECT_EQ(d["isPlaying"], true);
    EXPECT_EQ(d["loop"], false);
    // Works as an exact comparison because 0.5f and 0.5 are the same number; a volume such as 0.3f
    // would differ from its double.
    EXPECT_EQ(d["volume"], 0.5);
    const nlohmann::json all = world.service<Audio>().Describe();
    EXPECT_EQ(all["backend"], "silent");
    ASSERT_EQ(all["sources"].size(), 1u);
    EXPECT_EQ(all["sources"][0]["path"], "/Speaker");
    // Sounds run on real time: a stopped game clock does not hold them.
    world.time().setTimeScale(0.0f);
    // The position reaches 0.25, the length of the clip, and standing exactly at the end already
    // counts as finished.
    world.Step(0.125);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.Describe()["isPlaying"], false);
}

TEST_F(AudioTest, OneShotsOverlapAndEachPlaysToItsEnd) {
    auto longClip = WavClip("cheer.wav", 0.5);
    auto shortClip = WavClip("pop.wav", 0.25);
    source.PlayOneShot(longClip);
    world.Step(0.125);
    // The pops start at 0.125 and end at 0.375, while the cheer started at 0 and ends at 0.5. The
    // list keeps the order in which they were started.
    source.PlayOneShot(shortClip, 0.5f);
    source.PlayOneShot(shortClip); // the same clip twice at once
    EXPECT_EQ(source.playingOneShots(),
              (std::vector<std::string>{"sounds/cheer.wav", "sounds/pop.wav", "sounds/pop.wav"}));
    world.Step(0.25); // 0.375: both pops have ended, the cheer goes on
    EXPECT_EQ(source.playingOneShots(), std::vector<std::string>{"sounds/cheer.wav"});
    // No clip was given to Play here, so a running one-shot alone is enough for isPlaying.
    EXPECT_TRUE(source.isPlaying());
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
    world.Step(1.0); // a loop plays on past its length
    EXPECT_TRUE(source.isPlaying());
    source.clip = shower;
    source.Play();
    EXPECT_NEAR(source.time(), 0.0f, 1e-6f); // from its beginning
    world.Step(0.125);
    EXPECT_EQ(source.Describe()["clip"], "sounds/shower.wav");
    source.clip = nullptr; // the loop player's StopLoop: stop, then clear the clip
    // The clip field is already null at this point, so Stop has to end the running loop without
    // help from that field.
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
    speaker.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play(); // disabled: refused, nothing plays
    EXPECT_FALSE(source.isPlaying());

    // Set before the object is activated again, because the activation is what starts the clip
    // this time; there is no call to Play.
    source.playOnAwake = true;
    speaker.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(world.service<Audio>().sources().size(), 1u);
    world.Destroy(speaker);
    // Destroy only queues the object. The step carries it out, and after that the source is gone
    // from the Audio service's list.
    world.Step(0.01);
    EXPECT_TRUE(world.service<Audio>().sources().empty());
}

TEST_F(AudioTest, CopiesShareTheClipAndDoNotInheritPlayback) {
    source.clip = WavClip("loop.wav", 1.0);
    source.loop = true;
    source.volume = 0.3f;
    source.Play();
    // Copied while the original is playing: the settings come along, the running sound does not.
    GameObject& copy = world.Instantiate(speaker);
    auto* c = copy.GetComponent<AudioSource>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->clip, source.clip); // the same cached asset
    EXPECT_TRUE(c->loop);
    EXPECT_FLOAT_EQ(c->volume, 0.3f);
    EXPECT_FALSE(c->isPlaying());
}

TEST(AudioMixerTest, MixerBackendPlaysOnTheDummyDevice) {
    // The last argument 0 keeps a driver that the environment already names. This has to come
    // before the World is built, which is when the backend is chosen.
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
    // Changed after both sounds have started, so the step below runs with a new volume on sounds
    // already under way.
    source.volume = 0.25f;
    world.Step(0.125);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.playingOneShots().size(), 1u);
    // 0.125 + 0.25 = 0.375 s, well past the 0.25 s of the beep, so both the clip and the one-shot
    // have ended.
    world.Step(0.25);
    EXPECT_FALSE(source.isPlaying());
    fs::remove_all(dir);
}

} // namespace
} // namespace engine

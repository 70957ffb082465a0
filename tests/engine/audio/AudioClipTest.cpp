/*
 * Checks that a clip's length, rate and channel count are read from the bytes of WAV and Ogg
 * files. Most inputs are built in memory, written to the fixture's folder and passed to
 * AudioClip::ReadInfo, which returns an empty result and fills the error text on failure. Two
 * tests go through Assets instead, to cover loading by a path relative to the root.
 */
#include "engine/audio/AudioClip.h"

#include "AudioFixture.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::audio_test {
namespace {

TEST_F(AudioTest, WavDurationIsReadFromTheHeader) {
    struct Case {
        const char* what;
        WavSpec format;
        double seconds;
    };
    // The expected length is frames over rate, for example 11025 / 22050 = 0.5. In the streamed
    // case the header's data size is useless, so the length must come from the bytes present: 8000
    // bytes at 2 per frame are 4000 frames, or 0.5 s.
    const Case cases[] = {
        {"16-bit mono", {8000, 1, 16, 2000}, 0.25},
        {"8-bit stereo", {22050, 2, 8, 11025}, 0.5},
        {"extensible 24-bit", {48000, 2, 24, 4800, true}, 0.1},
        {"padded chunk before data", {8000, 1, 16, 800, false, true}, 0.1},
        {"streamed data size", {8000, 1, 16, 4000, false, false, true}, 0.5},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "case.wav";
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before ReadInfo opens it.
        std::ofstream(file, std::ios::binary) << Wav(c.format);
        std::string error;
        auto info = AudioClip::ReadInfo(file.string(), error);
        ASSERT_TRUE(info) << c.what << ": " << error;
        EXPECT_NEAR(info->duration, c.seconds, 1e-9) << c.what;
        EXPECT_EQ(info->sampleRate, static_cast<int>(c.format.rate)) << c.what;
        EXPECT_EQ(info->channels, static_cast<int>(c.format.channels)) << c.what;
    }
}

TEST_F(AudioTest, DamagedFilesAreRejected) {
    std::string noData = Wav({});
    // The new name is as long as the old one, so sizes and offsets stay right and only the data
    // chunk is missing.
    noData.replace(noData.find("data"), 4, "dota");
    // The RIFF header takes 12 bytes and the chunk header 8, which leaves 4 of the 16 format
    // bytes.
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
    // A missing file gives an empty pointer, not an exception.
    EXPECT_FALSE(world.service<Assets>().Load<AudioClip>("sounds/missing.wav"));
}

TEST_F(AudioTest, OggDurationIsReadWithoutADevice) {
    const fs::path file = dir / "sounds" / "tone.ogg";
    const std::string command =
        "sox -q -n -r 22050 -c 1 '" + file.string() + "' synth 0.75 sine 440 2>/dev/null";
    // Without sox, or with a sox that lacks Ogg support, the test is skipped instead of failing.
    if (std::system(command.c_str()) != 0 || !fs::exists(file)) {
        GTEST_SKIP() << "sox cannot write OGG here";
    }
    auto clip = world.service<Assets>().Load<AudioClip>("sounds/tone.ogg");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->duration(), 0.75, 1e-3);
    EXPECT_EQ(clip->info.sampleRate, 22050);
    EXPECT_EQ(clip->info.channels, 1);
}

// One Ogg page holding one packet (the reader does not check page checksums).
std::string OggPage(std::uint64_t granule, std::uint32_t serial, const std::string& packet) {
    // The packet must stay under 255 bytes, because its size goes into a single length byte and
    // 255 there would mean that the packet continues. Flags, page number and checksum are zero on
    // every page, so pages differ only in granule, serial and packet.
    std::string page = "OggS";
    page.push_back('\0');
    page.push_back('\0');
    // The 64-bit granule is written as two halves, the low one first.
    Put32(page, static_cast<std::uint32_t>(granule));
    Put32(page, static_cast<std::uint32_t>(granule >> 32));
    Put32(page, serial);
    Put32(page, 0);
    Put32(page, 0);
    page.push_back(char(1));
    page.push_back(char(packet.size()));
    return page + packet;
}

TEST_F(AudioTest, OggLengthComesFromTheLastGranuleOfTheFirstStream) {
    std::string opusHead = "OpusHead";
    opusHead.push_back(char(1));
    opusHead.push_back(char(2));
    Put16(opusHead, 312); // pre-skip
    Put32(opusHead, 44100);
    Put16(opusHead, 0);
    opusHead.push_back('\0');
    // The length comes from the page at 48312: less the pre-skip of 312 that is 48000 granules, or
    // 1.0 s at 48 kHz. The page before it has an all-ones granule, which marks a page where no
    // packet ends, and the last page has serial 9, so neither may be used. The 44100 in the header
    // must not be used as the divisor.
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
    // The whole Vorbis file gives 12000 / 16000 = 0.75. Cutting 3 bytes leaves the last packet
    // with 2 of its 5, so that page no longer counts and the one before gives 8000 / 16000 = 0.5.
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
    // The only page has granule 0, so there is no length to report and reading must fail.
    std::ofstream(file, std::ios::binary) << OggPage(0, 3, vorbisId);
    std::string error;
    EXPECT_FALSE(AudioClip::ReadInfo(file.string(), error));
}

} // namespace
} // namespace engine::audio_test

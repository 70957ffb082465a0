/*
 * Builds WAV bytes from a short description and gives each sound test its own folder, world and
 * audio source. Wav assembles the file from the little-endian writers, and WavClip saves the
 * result under the asset root and loads it back through Assets, so tests use clips by the same
 * relative paths as the game would.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/World.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// WAV files made in memory and a headless world with a speaker, for the sound tests.
namespace engine::audio_test {

namespace fs = std::filesystem;

// Low byte first; bits above the lowest 16 are dropped, so 0x12345 is written as 45 23.
inline void Put16(std::string& s, std::uint32_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char((v >> 8) & 0xff));
}

inline void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xffff);
    Put16(s, v >> 16);
}

// The defaults describe a quarter of a second: 2000 frames at 8000 per second, 16-bit mono.
struct WavSpec {
    std::uint32_t rate = 8000;
    std::uint32_t channels = 1;
    std::uint32_t bits = 16;
    std::uint32_t frames = 2000;
    bool extensible = false;
    bool oddChunkBeforeData = false; // a LIST-like chunk of odd size, padded to even
    bool streamedSize = false;       // data size left as all ones by a streaming writer
};

inline std::string Wav(const WavSpec& w) {
    // Bytes per frame over all channels: 2 channels of 24 bits give 6.
    const std::uint32_t block = w.channels * w.bits / 8;
    std::string fmt;
    Put16(fmt, w.extensible ? 0xFFFE : 1);
    Put16(fmt, w.channels);
    Put32(fmt, w.rate);
    Put32(fmt, w.rate * block);
    Put16(fmt, block);
    Put16(fmt, w.bits);
    if (w.extensible) {
        // The 22 bytes that follow are 2 for the valid bits, 4 for the channel mask and 16 for the
        // GUID.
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
        // The size says 3 although 4 bytes follow, so a reader that does not skip the padding
        // misses the data chunk.
        Put32(body, 3);
        body += "abc";
        body.push_back('\0');
    }
    body += "data";
    Put32(body, w.streamedSize ? 0xffffffffu : w.frames * block);
    body.append(w.frames * block, '\0');
    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // Process id and object address keep the folders of tests running at the same time apart.
        dir = fs::temp_directory_path() / ("playtown-audio-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(dir / "sounds");
        world.service<Assets>().setRoot(dir);
    }
    ~AudioTest() override { fs::remove_all(dir); }

    std::shared_ptr<const AudioClip> WavClip(const std::string& name, double seconds) {
        WavSpec format;
        // The fraction of a frame is cut off; 0.25 s gives exactly 2000 frames.
        format.frames = static_cast<std::uint32_t>(seconds * format.rate);
        std::ofstream(dir / "sounds" / name, std::ios::binary) << Wav(format);
        return world.service<Assets>().Load<AudioClip>("sounds/" + name);
    }

    fs::path dir;
    World world; // headless: the silent backend
    // Members are initialised in the order declared, so world must stay above speaker, and speaker
    // above source.
    GameObject& speaker = world.CreateObject("Speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();
};

} // namespace engine::audio_test

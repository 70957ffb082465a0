#pragma once

#include "engine/core/Asset.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What a sound file's header says: enough to know how long the sound plays without decoding it or
// opening an audio device.
struct AudioClipInfo {
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0; // samples per channel
    double duration = 0.0;   // seconds
};

// A sound (WAV or OGG Vorbis/Opus) below the asset folder. The asset is only its description; the
// audio backend decodes the file itself when it first plays it, so clips load the same way with and
// without an audio device.
struct AudioClip final : Asset {
    std::string file; // resolved path the backend opens
    AudioClipInfo info;

    double duration() const { return info.duration; }

    // Reads the header. WAV: the fmt and data chunks (the fact chunk for compressed formats). OGG:
    // the first packet's identification header for the rate, and the last granule position of the
    // stream for the length. Null and `error` set for anything else or a damaged header.
    [[nodiscard]] static std::optional<AudioClipInfo> ReadInfo(const std::string& file, std::string& error);
};

} // namespace engine

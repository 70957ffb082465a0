/*
 * Works out a sound file's rate, channels and length from its container headers, without decoding
 * any samples. ReadInfo loads the whole file and hands it to the OGG or WAV reader by its first
 * four bytes; each returns nullopt with a reason in `error` when it cannot tell the length. The
 * loader registered at the end wraps the result in an AudioClip for Assets.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

// Bytes are combined one by one, so neither the host's byte order nor the alignment of p matters.
// The caller checks that enough bytes are there.
std::uint32_t Le16(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8);
}
std::uint32_t Le32(const unsigned char* p) {
    // Widened before shifting: a byte of 128 or more shifted by 24 would not fit a signed int.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
std::uint64_t Le64(const unsigned char* p) {
    return std::uint64_t(Le32(p)) | (std::uint64_t(Le32(p + 4)) << 32);
}

std::optional<AudioClipInfo> ReadWav(const std::vector<unsigned char>& b, std::string& error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::uint32_t format = 0, channels = 0, rate = 0, blockAlign = 0;
    std::uint64_t dataBytes = 0, factFrames = 0;
    bool haveFmt = false, haveData = false, haveFact = false;
    std::size_t at = 12;
    // A chunk is a 4-byte name, a 4-byte size and the body. The condition guarantees a full
    // header, so the subtraction for `available` cannot wrap below zero.
    while (at + 8 <= b.size()) {
        const unsigned char* chunk = b.data() + at;
        const std::uint64_t size = Le32(chunk + 4);
        const std::size_t body = at + 8;
        const std::uint64_t available = b.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) {
                error = "fmt chunk too short";
                return std::nullopt;
            }
            format = Le16(b.data() + body);
            channels = Le16(b.data() + body + 2);
            rate = Le32(b.data() + body + 4);
            // Bytes per frame, that is one sample for every channel: 4 for 16-bit stereo.
            blockAlign = Le16(b.data() + body + 12);
            // 0xFFFE marks the extensible layout, where the real format code sits further in.
            if (format == 0xFFFE && size >= 40 && available >= 40) {
                format = Le16(b.data() + body + 24); // sub-format GUID starts with the format code
            }
            haveFmt = true;
        } else if (std::memcmp(chunk, "fact", 4) == 0 && size >= 4 && available >= 4) {
            factFrames = Le32(b.data() + body);
            haveFact = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Streamed writers leave the size open (0 or all ones): the data runs to the end.
            dataBytes = (size == 0 || size > available) ? available : size;
            haveData = true;
        }
        // The chunk claims more than the file holds, so nothing can follow it; what was read so
        // far is still used.
        if (size > available) {
            break;
        }
        // Chunks are padded to an even length, and the pad byte is not in the size: a 5-byte body
        // at 20 puts the next chunk at 26.
        at = body + static_cast<std::size_t>(size) + (size & 1);
    }
    if (!haveFmt || !haveData) {
        error = haveFmt ? "no data chunk" : "no fmt chunk";
        return std::nullopt;
    }
    if (channels == 0 || rate == 0) {
        error = "fmt chunk has no channels or no sample rate";
        return std::nullopt;
    }
    AudioClipInfo info;
    info.sampleRate = static_cast<int>(rate);
    info.channels = static_cast<int>(channels);
    // PCM, float, A-law and mu-law have a fixed frame size, so 176400 data bytes at 4 per frame
    // are 44100 frames, one second at 44100 Hz. For other formats the byte count says nothing
    // direct about length, and the fact chunk's frame count is needed.
    const bool uncompressed = format == 1 || format == 3 || format == 6 || format == 7;
    if (uncompressed && blockAlign > 0) {
        info.frames = static_cast<std::int64_t>(dataBytes / blockAlign);
    } else if (haveFact) {
        info.frames = static_cast<std::int64_t>(factFrames);
    } else {
        error = "compressed WAV without a fact chunk";
        return std::nullopt;
    }
    info.duration = static_cast<double>(info.frames) / rate;
    return info;
}

// The length comes from the granule position, a running sample count, on the last complete page of
// the stream; no packet is decoded.
std::optional<AudioClipInfo> ReadOgg(const std::vector<unsigned char>& b, std::string& error) {
    AudioClipInfo info;
    bool opus = false;
    std::uint32_t preSkip = 0;
    std::uint32_t serial = 0;
    std::int64_t lastGranule = -1;
    bool first = true;
    std::size_t at = 0;
    // Walk the pages of the first logical stream; a damaged tail ends the walk at the last good page.
    while (at + 27 <= b.size() && std::memcmp(b.data() + at, "OggS", 4) == 0) {
        const unsigned char* page = b.data() + at;
        // The fixed page header is 27 bytes and its last byte counts the entries of the segment
        // table that follows.
        const std::size_t segments = page[26];
        if (page[4] != 0 || at + 27 + segments > b.size()) {
            break;
        }
        std::size_t bodySize = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            // Each table entry is the length of one segment, so their sum is the size of the page
            // body.
            bodySize += page[27 + i];
        }
        const std::size_t body = at + 27 + segments;
        if (body + bodySize > b.size()) {
            break;
        }
        const std::uint32_t pageSerial = Le32(page + 14);
        // The first page fixes which stream is followed and must hold the codec's identification
        // header. Pages with another serial number are stepped over.
        if (first) {
            serial = pageSerial;
            const unsigned char* p = b.data() + body;
            if (bodySize >= 16 && p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0) {
                info.channels = p[11];
                info.sampleRate = static_cast<int>(Le32(p + 12));
            } else if (bodySize >= 19 && std::memcmp(p, "OpusHead", 8) == 0) {
                opus = true;
                info.channels = p[9];
                preSkip = Le16(p + 10);
                info.sampleRate = 48000; // Opus granule positions always count 48 kHz samples
            } else {
                error = "OGG stream is neither Vorbis nor Opus";
                return std::nullopt;
            }
            first = false;
        } else if (pageSerial == serial) {
            const std::uint64_t granule = Le64(page + 6);
            if (granule != ~std::uint64_t(0)) { // all ones: no packet ends on this page
                lastGranule = static_cast<std::int64_t>(granule);
            }
        }
        at = body + bodySize;
    }
    if (first) {
        error = "not an OGG file";
        return std::nullopt;
    }
    // lastGranule is still -1 when no later page of the stream gave a position. A Vorbis rate too
    // large for int turns negative and is refused here as well.
    if (info.sampleRate <= 0 || info.channels <= 0 || lastGranule < 0) {
        error = "OGG stream without a rate or a final granule position";
        return std::nullopt;
    }
    // Opus counts the decoder's lead-in samples in its positions: a last granule of 48312 with a
    // pre-skip of 312 leaves 48000 frames, one second. The clamp covers a stream shorter than its
    // pre-skip.
    info.frames = opus ? std::max<std::int64_t>(0, lastGranule - preSkip) : lastGranule;
    info.duration = static_cast<double>(info.frames) / info.sampleRate;
    return info;
}

} // namespace

std::optional<AudioClipInfo> AudioClip::ReadInfo(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file;
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        return ReadOgg(bytes, error);
    }
    // Everything that is not OGG ends up here, so an empty or unknown file is reported as not
    // being RIFF/WAVE.
    return ReadWav(bytes, error);
}

namespace {
// The variable exists for its initialiser, which registers the loader during static
// initialisation.
const bool loaderRegistered = Assets::RegisterLoader(
    std::type_index(typeid(AudioClip)), [](Assets& assets, const std::string& path, std::string& error) {
        const std::string file = assets.Resolve(path).string();
        auto info = AudioClip::ReadInfo(file, error);
        if (!info) {
            // A null asset means failure; ReadInfo has already put the reason in `error`.
            return std::shared_ptr<const Asset>();
        }
        // Filled in while still mutable, then handed out as a pointer to const. It keeps the
        // resolved file name and the header facts, not the sound data.
        auto clip = std::make_shared<AudioClip>();
        clip->path = path;
        clip->file = file;
        clip->info = *info;
        return std::shared_ptr<const Asset>(std::move(clip));
    });
} // namespace

} // namespace engine

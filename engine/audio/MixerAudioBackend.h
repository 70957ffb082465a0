#pragma once

#include "engine/audio/AudioBackend.h"

#include <SDL_mixer.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// SDL2_mixer on the default audio device: one mixer channel per playing sound, decoded chunks cached
// by file. Open() fails (null) when there is no device; the service then falls back to silence.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    [[nodiscard]] static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* name() const override { return "sdl-mixer"; }
    int Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    // The channel of `voice` if that voice still owns it (channels are reused by later sounds).
    int ChannelOf(int voice) const;

    std::map<std::string, ChunkPtr> chunks_;
    std::vector<int> owner_ = std::vector<int>(kChannels, -1);
    int serial_ = 0;
    bool warnedFull_ = false;
};

} // namespace engine
